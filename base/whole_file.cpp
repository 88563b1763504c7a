#include "base/whole_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <system_error>

#include "base/cp1252.h"

namespace kv {

namespace {

class OpenFile {
  public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    int get() const { return descriptor_; }

  private:
    int descriptor_;
};

Error NotAFile(const std::filesystem::path& path) {
    return Error{PathText(path) + " is not a file."};
}

Error TooLarge(const std::filesystem::path& path, uintmax_t size, uintmax_t maxBytes) {
    return Error{PathText(path) + " is too large (" + std::to_string(size) +
                 " bytes); such a file holds at most " + std::to_string(maxBytes) + " bytes."};
}

}  // namespace

bool NothingAtPath(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found;
}

namespace {

// Reads into any buffer that can be resized, keeping its first bytes, and written through
// data(): a string, or bytes that are never cleared before the read fills them.
template <class Buffer>
Result<Buffer> ReadInto(const std::filesystem::path& path, uintmax_t maxBytes) {
    // Checked before opening: opening a named pipe waits for a writer, and a folder's size as
    // seen by seeking is huge.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found || error) {
        return Error{"Cannot open " + PathText(path) + ": " +
                     (error ? error.message() : std::generic_category().message(ENOENT)) + "."};
    }
    if (!std::filesystem::is_regular_file(status)) {
        return NotAFile(path);
    }
    // Non-blocking, so a file swapped for a pipe after the check cannot block the open.
    const OpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        return Error{"Cannot open " + PathText(path) + ": " +
                     std::generic_category().message(errno) + "."};
    }
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0) {
        return Error{"Cannot read " + PathText(path) + "."};
    }
    if (!S_ISREG(opened.st_mode)) {
        return NotAFile(path);
    }
    const auto size = static_cast<uintmax_t>(opened.st_size);
    if (size > maxBytes) {
        return TooLarge(path, size, maxBytes);
    }
    // One read of the whole size; a file that grows meanwhile is still held to the limit.
    Buffer content;
    content.resize(static_cast<size_t>(size) + 1);
    size_t filled = 0;
    for (;;) {
        if (filled == content.size()) {
            if (content.size() > maxBytes) {
                return TooLarge(path, content.size(), maxBytes);
            }
            content.resize(std::min<uintmax_t>(content.size() * 2, maxBytes + 1));
        }
        const ssize_t got = ::read(file.get(), content.data() + filled, content.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return Error{"Cannot read " + PathText(path) + "."};
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<size_t>(got);
    }
    content.resize(filled);
    return content;
}

}  // namespace

void FileBytes::Release::operator()(char* bytes) const {
    std::free(bytes);
}

void FileBytes::resize(size_t size) {
    if (size > capacity_) {
        // A large file goes into huge pages where the system grants them on request: a few
        // faults instead of one a 4 KB page.
        constexpr size_t kHugePage = size_t{2} << 20;
        const bool huge = size >= 2 * kHugePage;
        const size_t room = huge ? (size + kHugePage - 1) / kHugePage * kHugePage : size;
        std::unique_ptr<char[], Release> larger(
            static_cast<char*>(huge ? std::aligned_alloc(kHugePage, room) : std::malloc(room)));
        if (!larger && room > 0) {
            throw std::bad_alloc();
        }
        if (huge) {
            (void)::madvise(larger.get(), room, MADV_HUGEPAGE);
        }
        if (size_ > 0) {
            std::memcpy(larger.get(), bytes_.get(), size_);
        }
        bytes_ = std::move(larger);
        capacity_ = room;
    }
    size_ = size;
}

Result<std::string> ReadWholeFile(const std::filesystem::path& path, uintmax_t maxBytes) {
    return ReadInto<std::string>(path, maxBytes);
}

Result<FileBytes> ReadFileBytes(const std::filesystem::path& path, uintmax_t maxBytes) {
    return ReadInto<FileBytes>(path, maxBytes);
}

}  // namespace kv
