#include "base/paired_names.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>

#include "base/fixed_text.h"

namespace kv {

bool IsSameNameIgnoringCase(std::string_view name, std::string_view other) {
    return name.size() == other.size() && ToLowerAscii(name) == ToLowerAscii(other);
}

bool HasPairedEnding(const std::filesystem::path& file) {
    const PairedFileEndings& paired =
        PairedFileEndingsScope::Installed("base/paired_names", "PairedFileEndings");
    return std::ranges::any_of(paired.endings, [&file](std::string_view ending) {
        return EndsWithNoCase(file.filename().string(), ending);
    });
}

bool IsFileOfPair(const std::filesystem::path& file, const std::filesystem::path& pairFile) {
    return IsSameNameIgnoringCase(file.stem().string(), pairFile.stem().string()) &&
           HasPairedEnding(file);
}

bool IsOneFileSpelledApart(const std::filesystem::path& file, const std::filesystem::path& other) {
    struct stat one {};
    struct stat another {};
    return file.filename() != other.filename() &&
           IsSameNameIgnoringCase(file.filename().string(), other.filename().string()) &&
           ::lstat(file.c_str(), &one) == 0 && ::lstat(other.c_str(), &another) == 0 &&
           one.st_dev == another.st_dev && one.st_ino == another.st_ino;
}

bool FolderIgnoresLetterCase(const std::filesystem::path& file) {
    std::string swapped = file.filename().string();
    for (char& letter : swapped) {
        const auto byte = static_cast<unsigned char>(letter);
        if (byte < 0x80 && std::isalpha(byte)) {
            letter =
                static_cast<char>(std::isupper(byte) ? std::tolower(byte) : std::toupper(byte));
        }
    }
    return IsOneFileSpelledApart(file, file.parent_path() / swapped);
}

}  // namespace kv
