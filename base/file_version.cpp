/*
 * Identifies files and folders by what stat reports, and carries a file's identity to and from
 * text. VersionOf collects the identity and the two text functions store and restore it, while the
 * folder tests call stat themselves. A failed stat ends as an empty result or false, without the
 * reason.
 */
#include "base/file_version.h"

#include <sys/stat.h>

#include <cstdio>

namespace kv {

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
    // stat fails on an empty string, so an empty path, such as parent_path gives for a bare file
    // name, stands for the current folder.
    const std::filesystem::path firstFolder = first.empty() ? "." : first;
    const std::filesystem::path secondFolder = second.empty() ? "." : second;
    // Testing one for a folder is enough, since equal device and file numbers mean both are the
    // same object.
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
    // With 64-bit fields the longest text is five times 20 characters, four colons and the
    // terminator: 105 bytes.
    std::snprintf(text, sizeof text, "%ju:%ju:%jd:%jd:%ld", static_cast<uintmax_t>(version.device),
                  static_cast<uintmax_t>(version.number), static_cast<intmax_t>(version.size),
                  static_cast<intmax_t>(version.modified.tv_sec), version.modified.tv_nsec);
    return text;
}

std::optional<FileVersion> FileVersionFromText(std::string_view text) {
    // sscanf needs a terminated string, which a view does not promise.
    const std::string whole(text);
    uintmax_t device = 0;
    uintmax_t number = 0;
    intmax_t size = 0;
    intmax_t seconds = 0;
    long nanoseconds = 0;
    int used = 0;
    // The %n is not counted in the result, hence 5. The length it stores refuses trailing text, as
    // in "1:2:3:4:5x".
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
        // Spellings that sscanf accepts but FileVersionText never writes, such as "+1" or "01",
        // end here too.
        return std::nullopt;
    }
    return version;
}

}  // namespace kv
