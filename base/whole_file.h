#pragma once
// Reading a whole file of the user or the program into memory: regular files only, and never
// more than the caller's format can hold.

#include <cstdint>
#include <filesystem>
#include <string>

#include "base/result.h"

namespace kv {

// The limit of a reader that names none of its own.
inline constexpr uintmax_t kDefaultMaxFileBytes = uintmax_t{64} << 20;

// The file's bytes. A folder, pipe or device is refused ("is not a file") without waiting for
// a writer; a file longer than maxBytes is refused before anything is allocated. Every error
// names the file (Windows-1252).
[[nodiscard]] Result<std::string> ReadWholeFile(const std::filesystem::path& path,
                                                uintmax_t maxBytes = kDefaultMaxFileBytes);

// True when nothing is at the path (a link to nothing included), so a reader may treat the file
// as absent; any other failure of ReadWholeFile is a fault to report.
bool NothingAtPath(const std::filesystem::path& path);

}  // namespace kv
