#include "base/paired_names.h"

#include <sys/stat.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <system_error>

#include "base/cp1252.h"
#include "base/fixed_text.h"

namespace kv {

namespace {

char FoldedAsciiLetter(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

// The names of the folder's entries; nothing where it cannot be listed.
std::vector<std::string> NamesInFolder(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder.empty() ? "." : folder, error), end;
         !error && entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename().string());
    }
    return names;
}

}  // namespace

bool IsSameNameIgnoringCase(std::string_view name, std::string_view other) {
    // Letter by letter: a look-up compares every name of a large folder.
    return std::ranges::equal(name, other, [](char letter, char another) {
        return FoldedAsciiLetter(letter) == FoldedAsciiLetter(another);
    });
}

bool IsSameNameFoldingCase(std::string_view name, std::string_view other) {
    // Simple folding, one character for one, as a disk's table of capitals maps them: full
    // folding would take İ for "i" and a combining dot, which no such disk does.
    return std::ranges::equal(
        CharactersOfUtf8(name), CharactersOfUtf8(other), [](char32_t letter, char32_t another) {
            return u_foldCase(static_cast<UChar32>(letter), U_FOLD_CASE_DEFAULT) ==
                   u_foldCase(static_cast<UChar32>(another), U_FOLD_CASE_DEFAULT);
        });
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

Spellings SpellingsOfOneName(const std::filesystem::path& file,
                             const std::filesystem::path& other) {
    const std::string name = file.filename().string();
    const std::string otherName = other.filename().string();
    if (!IsSameNameFoldingCase(name, otherName)) {
        return Spellings::kTwoFiles;
    }
    struct stat one {};
    struct stat another {};
    const bool oneThere = ::lstat(file.c_str(), &one) == 0;
    const int oneError = errno;
    const bool anotherThere = ::lstat(other.c_str(), &another) == 0;
    const int anotherError = errno;
    if ((!oneThere && oneError == ENOENT) || (!anotherThere && anotherError == ENOENT)) {
        return Spellings::kTwoFiles;
    }
    if (!oneThere || !anotherThere) {
        return Spellings::kCannotTell;
    }
    if (one.st_dev == another.st_dev && one.st_ino == another.st_ino) {
        return Spellings::kOneFile;
    }
    // Some file systems give each spelling of a file its number of its own: a spelling found
    // that the folder does not list is the one entry it lists by that name in any letter case.
    const std::vector<std::string> names = NamesInFolder(file.parent_path());
    const auto listed = [&names](const std::string& wanted) {
        return std::ranges::find(names, wanted) != names.end();
    };
    if (listed(name) && listed(otherName)) {
        return Spellings::kTwoFiles;
    }
    const auto spellings = std::ranges::count_if(
        names, [&name](const std::string& entry) { return IsSameNameFoldingCase(entry, name); });
    return spellings == 1 ? Spellings::kOneFile : Spellings::kCannotTell;
}

bool IsOneFileSpelledApart(const std::filesystem::path& file, const std::filesystem::path& other) {
    return file.filename() != other.filename() &&
           SpellingsOfOneName(file, other) == Spellings::kOneFile;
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
