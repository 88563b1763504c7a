#include "base/file_version.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace kv {

namespace {

// FNV-1a over words of eight bytes, each step folding the high half down: every step is one to
// one in the hash, so a change of any one word always changes the mark.
constexpr uint64_t kMarkPrime = 1099511628211u;

uint64_t Folded(uint64_t hash, uint64_t word) {
    hash = (hash ^ word) * kMarkPrime;
    return hash ^ (hash >> 32);
}

// Eight bytes as a little-endian word, so a mark is the same on any machine.
uint64_t WordAt(const char* bytes) {
    if constexpr (std::endian::native == std::endian::little) {
        uint64_t word;
        std::memcpy(&word, bytes, sizeof word);
        return word;
    }
    uint64_t word = 0;
    for (unsigned i = 0; i < 8; ++i) {
        word |= uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    }
    return word;
}

using Lanes = std::array<uint64_t, 4>;

// The lanes folded over whole words of eight bytes, the first word into the first lane; words
// given as many as the lanes.
void FoldWords(Lanes& lanes, std::string_view words) {
    Lanes folded = lanes;  // in registers while the loop runs
    for (size_t at = 0; at < words.size(); at += 8 * folded.size()) {
        for (size_t lane = 0; lane < folded.size(); ++lane) {
            folded[lane] = Folded(folded[lane], WordAt(words.data() + at + 8 * lane));
        }
    }
    lanes = folded;
}

// Reading a mark goes through the file in pieces of this size.
constexpr size_t kMarkPieceBytes = size_t{1} << 16;

}  // namespace

void ContentMarker::Add(std::string_view piece) {
    size_ += piece.size();
    if (blockBytes_ > 0) {
        const size_t taken = std::min(kBlockBytes - blockBytes_, piece.size());
        std::memcpy(block_.data() + blockBytes_, piece.data(), taken);
        blockBytes_ += taken;
        piece.remove_prefix(taken);
        if (blockBytes_ < kBlockBytes) {
            return;
        }
        FoldWords(lanes_, {block_.data(), kBlockBytes});
        blockBytes_ = 0;
    }
    const size_t whole = piece.size() - piece.size() % kBlockBytes;
    FoldWords(lanes_, piece.substr(0, whole));
    std::memcpy(block_.data(), piece.data() + whole, piece.size() - whole);
    blockBytes_ = piece.size() - whole;
}

ContentMark ContentMarker::Mark() const {
    // The words of the last block go on into the lanes in turn.
    Lanes lanes = lanes_;
    const size_t wordBytes = blockBytes_ % 8;
    for (size_t word = 0; word < blockBytes_ / 8; ++word) {
        lanes[word % lanes.size()] = Folded(lanes[word % lanes.size()], WordAt(&block_[8 * word]));
    }
    uint64_t hash = lanes[0];
    for (size_t lane = 1; lane < lanes.size(); ++lane) {
        hash = Folded(hash, lanes[lane]);
    }
    // The bytes of a last word short of eight count with their number.
    uint64_t word = 0;
    for (size_t i = 0; i < wordBytes; ++i) {
        word |= uint64_t{static_cast<unsigned char>(block_[blockBytes_ - wordBytes + i])}
                << (8 * i);
    }
    return {size_, Folded(hash, word ^ (uint64_t{wordBytes} << 56))};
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
    char text[64];
    std::snprintf(text, sizeof text, "%ju:%016" PRIx64, mark.size, mark.checksum);
    return text;
}

std::optional<ContentMark> ContentMarkFromText(std::string_view text) {
    const std::string whole(text);
    ContentMark mark;
    int used = 0;
    if (std::sscanf(whole.c_str(), "%ju:%16" SCNx64 "%n", &mark.size, &mark.checksum, &used) != 2 ||
        static_cast<size_t>(used) != whole.size() || ContentMarkText(mark) != whole) {
        return std::nullopt;
    }
    return mark;
}

std::optional<FileVersion> VersionOf(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FileVersion{status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}

bool IsSameFileWherever(const FileVersion& recorded, const FileVersion& now) {
    return recorded.size == now.size && recorded.modified.tv_sec == now.modified.tv_sec &&
           recorded.modified.tv_nsec == now.modified.tv_nsec;
}

bool AreOneFolder(const std::filesystem::path& first, const std::filesystem::path& second) {
    struct stat one {};
    struct stat other {};
    const std::filesystem::path firstFolder = first.empty() ? "." : first;
    const std::filesystem::path secondFolder = second.empty() ? "." : second;
    return ::stat(firstFolder.c_str(), &one) == 0 && ::stat(secondFolder.c_str(), &other) == 0 &&
           S_ISDIR(one.st_mode) && one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool IsFolder(const std::filesystem::path& path) {
    struct stat status {};
    return ::stat((path.empty() ? std::filesystem::path(".") : path).c_str(), &status) == 0 &&
           S_ISDIR(status.st_mode);
}

std::string FileVersionText(const FileVersion& version) {
    char text[128];
    std::snprintf(text, sizeof text, "%ju:%ju:%jd:%jd:%ld", static_cast<uintmax_t>(version.device),
                  static_cast<uintmax_t>(version.number), static_cast<intmax_t>(version.size),
                  static_cast<intmax_t>(version.modified.tv_sec), version.modified.tv_nsec);
    return text;
}

std::optional<FileVersion> FileVersionFromText(std::string_view text) {
    const std::string whole(text);
    uintmax_t device = 0;
    uintmax_t number = 0;
    intmax_t size = 0;
    intmax_t seconds = 0;
    long nanoseconds = 0;
    int used = 0;
    if (std::sscanf(whole.c_str(), "%ju:%ju:%jd:%jd:%ld%n", &device, &number, &size, &seconds,
                    &nanoseconds, &used) != 5 ||
        static_cast<size_t>(used) != whole.size()) {
        return std::nullopt;
    }
    FileVersion version;
    version.device = static_cast<dev_t>(device);
    version.number = static_cast<ino_t>(number);
    version.size = static_cast<off_t>(size);
    version.modified.tv_sec = static_cast<time_t>(seconds);
    version.modified.tv_nsec = nanoseconds;
    // Written back, the text must be the same: no field was cut to fit.
    if (FileVersionText(version) != whole) {
        return std::nullopt;
    }
    return version;
}

}  // namespace kv
