#pragma once
// What tells a file from another put at its name since: the same number may be given to a new
// file once the old one is gone, its size and time hardly.

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

struct FileVersion {
    dev_t device = 0;
    ino_t number = 0;
    off_t size = 0;
    timespec modified{};
    bool operator==(const FileVersion& other) const {
        return device == other.device && number == other.number && size == other.size &&
               modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec;
    }
};

// True when now is the file of the recorded version as far as what stays with a file tells:
// its size and time. The device and file numbers do not: the same disk attached again, or a
// network volume mounted again, may give others.
bool IsSameFileWherever(const FileVersion& recorded, const FileVersion& now);

// True when the two paths name one folder, however each is spelled.
bool AreOneFolder(const std::filesystem::path& first, const std::filesystem::path& second);

// True when path names a folder, through its links.
bool IsFolder(const std::filesystem::path& path);

// The version of the file that path names, through its links; nothing when none is there.
std::optional<FileVersion> VersionOf(const std::filesystem::path& path);

// The version as a text of digits, and back; nothing for any other text.
std::string FileVersionText(const FileVersion& version);
std::optional<FileVersion> FileVersionFromText(std::string_view text);

}  // namespace kv
