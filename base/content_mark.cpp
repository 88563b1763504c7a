#include "base/content_mark.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>
#if defined(__x86_64__)
// The same hash through the widest vector unit the processor has (AVX2 where there is one), not
// the library's plain build: a save marks every byte it writes and the file it replaces.
#include <xxh_x86dispatch.h>
#endif

#include <cinttypes>
#include <cstdio>
#include <new>
#include <ostream>

namespace kv {

namespace {

// Reading a mark goes through the file in pieces of this size.
constexpr size_t kMarkPieceBytes = size_t{1} << 16;

}  // namespace

void ContentMarker::StateDeleter::operator()(XXH3_state_s* state) const {
    XXH3_freeState(state);
}

ContentMarker::ContentMarker() : state_(XXH3_createState()) {
    if (!state_) {
        throw std::bad_alloc();
    }
    XXH3_128bits_reset(state_.get());
}

ContentMarker::ContentMarker(ContentMarker&& other) noexcept = default;
ContentMarker& ContentMarker::operator=(ContentMarker&& other) noexcept = default;
ContentMarker::~ContentMarker() = default;

void ContentMarker::Add(std::string_view piece) {
    size_ += piece.size();
    XXH3_128bits_update(state_.get(), piece.data(), piece.size());
}

ContentMark ContentMarker::Mark() const {
    const XXH128_hash_t hash = XXH3_128bits_digest(state_.get());
    return {size_, hash.high64, hash.low64};
}

std::optional<ContentMark> ContentMarkOf(const std::filesystem::path& path) {
    // Not blocking, so a pipe at the path is refused rather than waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat status {};
    std::optional<ContentMark> mark;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        ContentMarker marker;
        std::string piece(kMarkPieceBytes, '\0');
        ssize_t got = 0;
        while ((got = ::read(fd, piece.data(), piece.size())) > 0) {
            marker.Add(std::string_view(piece).substr(0, static_cast<size_t>(got)));
        }
        if (got == 0) {
            mark = marker.Mark();
        }
    }
    ::close(fd);
    return mark;
}

std::string ContentMarkText(const ContentMark& mark) {
    char text[80];
    std::snprintf(text, sizeof text, "%ju:%016" PRIx64 "%016" PRIx64, mark.size, mark.high,
                  mark.low);
    return text;
}

std::optional<ContentMark> ContentMarkFromText(std::string_view text) {
    const std::string whole(text);
    ContentMark mark;
    int used = 0;
    if (std::sscanf(whole.c_str(), "%ju:%16" SCNx64 "%16" SCNx64 "%n", &mark.size, &mark.high,
                    &mark.low, &used) != 3 ||
        static_cast<size_t>(used) != whole.size() || ContentMarkText(mark) != whole) {
        return std::nullopt;
    }
    return mark;
}

void PrintTo(const ContentMark& mark, std::ostream* out) {
    *out << ContentMarkText(mark);
}

}  // namespace kv
