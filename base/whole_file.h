#pragma once
// Reading a whole file of the user or the program into memory: regular files only, and never
// more than the caller's format can hold.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/result.h"

namespace kv {

// The limit of a reader that names none of its own.
inline constexpr uintmax_t kDefaultMaxFileBytes = uintmax_t{64} << 20;

// The file's bytes. A folder, pipe or device is refused ("is not a file") without waiting for
// a writer; a file longer than maxBytes is refused before anything is allocated. Every error
// names the file (Windows-1252).
[[nodiscard]] Result<std::string> ReadWholeFile(const std::filesystem::path& path,
                                                uintmax_t maxBytes = kDefaultMaxFileBytes);

// A file's bytes in memory that is not cleared before the read fills it, for a reader that
// only looks at them: a large file is then written to memory once.
class FileBytes {
  public:
    std::string_view view() const { return {bytes_.get(), size_}; }
    char* data() { return bytes_.get(); }
    size_t size() const { return size_; }
    // Keeps the first bytes; those after them are undefined until written.
    void resize(size_t size);

  private:
    struct Release {
        void operator()(char* bytes) const;
    };
    std::unique_ptr<char[], Release> bytes_;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

// The same as ReadWholeFile, into FileBytes.
[[nodiscard]] Result<FileBytes> ReadFileBytes(const std::filesystem::path& path,
                                              uintmax_t maxBytes = kDefaultMaxFileBytes);

// True when nothing is at the path (a link to nothing included), so a reader may treat the file
// as absent; any other failure of ReadWholeFile is a fault to report.
bool NothingAtPath(const std::filesystem::path& path);

}  // namespace kv
