#pragma once
// Writing a file through a temporary file beside it and a rename, so a failed write never
// leaves half a file and the old file stays whole.

#include <filesystem>
#include <span>
#include <string_view>

#include "base/result.h"

namespace kv {

// The file a write of path replaces: path itself, or the file at the end of its links, so a
// link stays a link. A link to anything but a file (a device, a pipe, a folder) is refused,
// and so is one that names nothing: no file is ever made through a link.
[[nodiscard]] Result<std::filesystem::path> FileToWrite(const std::filesystem::path& path);

// The temporary file that a write of path goes through: path followed by ".kvtmp", a name
// that tells one left behind by a killed write as ours.
std::filesystem::path TemporaryFileFor(const std::filesystem::path& path);

// Removes the temporary file of path that a killed write left behind; none is no error.
void RemoveStaleTemporaryFile(const std::filesystem::path& path);

// Writes content to the temporary file of path (a file, not a link: see FileToWrite), synced
// and closed, with the permission bits of the file at path; a rename onto path puts it in
// place. A read-only file at path is refused and a failure leaves no temporary file.
[[nodiscard]] Status WriteTemporaryFile(const std::filesystem::path& path,
                                        std::string_view content);
// The same, with the content given as pieces written one after the other.
[[nodiscard]] Status WriteTemporaryFile(const std::filesystem::path& path,
                                        std::span<const std::string_view> pieces);

// Replaces the file at path (or makes it) with content, through its links (FileToWrite). A
// file without write permission is refused and stays as it is; a replaced file keeps its
// permission bits.
[[nodiscard]] Status WriteFileAtomically(const std::filesystem::path& path,
                                         std::string_view content);
// The same, with the content given as pieces written one after the other.
[[nodiscard]] Status WriteFileAtomically(const std::filesystem::path& path,
                                         std::span<const std::string_view> pieces);

}  // namespace kv
