#pragma once
// What a reader may find where it expects a file: a folder, a named pipe, or a file whose
// length is far beyond its format (sparse, so the test takes no disk space).

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace kv::test {

enum class SpecialFile { Folder, Pipe, Huge };

inline const char* SpecialFileName(SpecialFile kind) {
    switch (kind) {
        case SpecialFile::Folder:
            return "folder";
        case SpecialFile::Pipe:
            return "pipe";
        case SpecialFile::Huge:
            return "huge sparse file";
    }
    return "";
}

inline constexpr SpecialFile kSpecialFiles[] = {SpecialFile::Folder, SpecialFile::Pipe,
                                                SpecialFile::Huge};
// Beyond every reader's limit and beyond what a test machine could allocate comfortably.
inline constexpr uintmax_t kHugeFileBytes = uintmax_t{5} << 30;

// Puts the thing in place of whatever is at the path; a huge file starts with `start`.
inline void MakeSpecialFile(const std::filesystem::path& path, SpecialFile kind,
                            std::string_view start = {}) {
    std::filesystem::remove_all(path);
    switch (kind) {
        case SpecialFile::Folder:
            std::filesystem::create_directory(path);
            break;
        case SpecialFile::Pipe:
            ::mkfifo(path.c_str(), 0600);
            break;
        case SpecialFile::Huge: {
            std::ofstream(path, std::ios::binary) << start;
            std::filesystem::resize_file(path, kHugeFileBytes);
            break;
        }
    }
}

}  // namespace kv::test
