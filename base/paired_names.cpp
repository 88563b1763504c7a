/*
 * Compares file names in two ways and asks the disk when names alone cannot settle it. The quick
 * way folds ASCII letters only; the full way turns both names into folded UTF-16 through ICU, and
 * falls back to bytes where a name is not UTF-8. SpellingsOfOneName builds on the full way: names
 * first, then what lies at each path, and the folder's listing last, so the dearest step runs only
 * when the others leave the answer open. IsOneFileSpelledApart and FolderIgnoresLetterCase put
 * their questions through it.
 */
#include "base/paired_names.h"

#include <sys/stat.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>

#include "base/cp1252.h"
#include "base/fixed_text.h"

namespace kv {

namespace {

// Works on ASCII alone and without the locale: 'Q' (81) gives 81 - 65 + 97 = 113, 'q', while the
// bytes of a UTF-8 letter beyond ASCII pass unchanged.
char FoldedAsciiLetter(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

// One step of ICU's that writes UTF-16 text: asked once for the length, then run into room of it.
template <class Step>
std::optional<std::u16string> Utf16Written(const Step& step) {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = step(nullptr, 0, status);
    // With no room given, ICU reports an overflow together with the length it needs, so that one
    // error is the expected answer here.
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
        return std::nullopt;
    }
    std::u16string text(static_cast<size_t>(length), u'\0');
    // ICU functions do nothing when handed a failed status, so the overflow of the first run must
    // be wiped before the second.
    status = U_ZERO_ERROR;
    step(text.data(), length, status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::u16string> Decomposed(const std::u16string& text) {
    UErrorCode status = U_ZERO_ERROR;
    // ICU owns this shared instance; it must not be closed here.
    const UNormalizer2* decomposition = unorm2_getNFDInstance(&status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return Utf16Written([&](UChar* out, int32_t room, UErrorCode& error) {
        return unorm2_normalize(decomposition, text.data(), static_cast<int32_t>(text.size()), out,
                                room, &error);
    });
}

// The name as a folder that folds letter case compares it (Linux's ext4, f2fs and tmpfs with
// casefold): canonically decomposed, fully case folded (ß as "ss", ﬁ as "fi", İ as "i" with a
// combining dot), and decomposed again. Nothing for a name that is not UTF-8, which such a folder
// compares byte for byte.
std::optional<std::u16string> FoldedName(std::string_view utf8) {
    const std::optional<std::u16string> text = Utf16Written([&](UChar* out, int32_t room,
                                                                UErrorCode& error) {
        int32_t length = 0;
        // Ill-formed UTF-8 makes this step fail, which is how FoldedName comes to return nothing
        // for such a name.
        u_strFromUTF8(out, room, &length, utf8.data(), static_cast<int32_t>(utf8.size()), &error);
        return length;
    });
    const std::optional<std::u16string> decomposed = text ? Decomposed(*text) : std::nullopt;
    const std::optional<std::u16string> folded =
        decomposed ? Utf16Written([&](UChar* out, int32_t room, UErrorCode& error) {
            return u_strFoldCase(out, room, decomposed->data(),
                                 static_cast<int32_t>(decomposed->size()), U_FOLD_CASE_DEFAULT,
                                 &error);
        })
                   : std::nullopt;
    return folded ? Decomposed(*folded) : std::nullopt;
}

// A name against one already folded (FoldedName).
bool IsSameNameFolded(std::string_view name, std::string_view other,
                      const std::optional<std::u16string>& otherFolded) {
    // Where only one of the names is UTF-8, the byte comparison below gives false, as it should.
    if (!otherFolded) {
        return name == other;
    }
    const std::optional<std::u16string> folded = FoldedName(name);
    return folded ? *folded == *otherFolded : name == other;
}

}  // namespace

Result<std::vector<std::string>> NamesInFolder(const std::filesystem::path& folder) {
    // The parent of a bare file name is an empty path, which cannot be opened as a folder.
    const std::filesystem::path listed = folder.empty() ? std::filesystem::path(".") : folder;
    std::vector<std::string> names;
    std::error_code error;
    // The error is tested before the end, since a failed step also ends the iteration. A listing
    // broken off midway is reported as an error, not returned as a short list.
    for (std::filesystem::directory_iterator entry(listed, error), end; !error && entry != end;
         entry.increment(error)) {
        names.push_back(entry->path().filename().string());
    }
    if (error) {
        return Error{"The program cannot list " + PathText(listed) + ": " + error.message() + "."};
    }
    return names;
}

// Names of different lengths in bytes are never the same here, so "Straße" and "STRASSE" differ,
// unlike in IsSameNameFoldingCase.
bool IsSameNameIgnoringCase(std::string_view name, std::string_view other) {
    // Letter by letter: a look-up compares every name of a large folder.
    return std::ranges::equal(name, other, [](char letter, char another) {
        return FoldedAsciiLetter(letter) == FoldedAsciiLetter(another);
    });
}

bool IsSameNameFoldingCase(std::string_view name, std::string_view other) {
    return IsSameNameFolded(name, other, FoldedName(other));
}

bool HasPairedEnding(const std::filesystem::path& file) {
    const PairedFileEndings& paired =
        PairedFileEndingsScope::Installed("base/paired_names", "PairedFileEndings");
    return std::ranges::any_of(paired.endings, [&file](std::string_view ending) {
        return EndsWithNoCase(file.filename().string(), ending);
    });
}

// The stem is the name without its last ending: "a.b.c" is compared as "a.b". Only names are
// compared, not the folders they are in.
bool IsFileOfPair(const std::filesystem::path& file, const std::filesystem::path& pairFile) {
    return IsSameNameIgnoringCase(file.stem().string(), pairFile.stem().string()) &&
           HasPairedEnding(file);
}

Result<Spellings> SpellingsOfOneName(const std::filesystem::path& file,
                                     const std::filesystem::path& other) {
    const std::string name = file.filename().string();
    const std::string otherName = other.filename().string();
    // Folded once and kept, because the count over the whole folder below compares each entry with
    // it.
    const std::optional<std::u16string> folded = FoldedName(name);
    if (!IsSameNameFolded(otherName, name, folded)) {
        return Spellings::kTwoFiles;
    }
    struct stat one {};
    struct stat another {};
    for (const auto& [path, status] : {std::pair{&file, &one}, std::pair{&other, &another}}) {
        // lstat looks at a link itself, so two links that lead to one target are not taken for one
        // file.
        if (::lstat(path->c_str(), status) == 0) {
            continue;
        }
        // Kept at once, as later calls may change errno. A missing name is an answer, not an
        // error; anything else, such as a refused permission, is passed on.
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            return Spellings::kTwoFiles;
        }
        return Error{"The program cannot look at " + PathText(*path) + ": " + std::strerror(error) +
                     "."};
    }
    if (one.st_dev == another.st_dev && one.st_ino == another.st_ino) {
        return Spellings::kOneFile;
    }
    // Some file systems give each spelling of a file its number of its own: a spelling found
    // that the folder does not list is the one entry it lists by that name in any letter case.
    const Result<std::vector<std::string>> names = NamesInFolder(file.parent_path());
    if (!names) {
        return Error{names.error()};
    }
    const auto listed = [&names](const std::string& wanted) {
        return std::ranges::find(*names, wanted) != names->end();
    };
    // Two entries of their own in the listing are two files, whatever the fold says of their
    // names.
    if (listed(name) && listed(otherName)) {
        return Spellings::kTwoFiles;
    }
    // With "Plan" alone listed, "PLAN" and "Plan" count one entry and are one file. With "Plan"
    // and "pLan" listed, asking for "PLAN" and "plan" counts two, and nothing tells which entry
    // each leads to. A count of zero, as when the entry went meanwhile, cannot be told either.
    const auto spellings = std::ranges::count_if(
        *names, [&](const std::string& entry) { return IsSameNameFolded(entry, name, folded); });
    return spellings == 1 ? Spellings::kOneFile : Spellings::kCannotTell;
}

bool IsOneFileSpelledApart(const std::filesystem::path& file, const std::filesystem::path& other) {
    // The same spelling twice is not spelled apart, and needs no look at the disk.
    if (file.filename() == other.filename()) {
        return false;
    }
    const Result<Spellings> spellings = SpellingsOfOneName(file, other);
    return spellings && *spellings == Spellings::kOneFile;
}

Result<bool> FolderIgnoresLetterCase(const std::filesystem::path& file) {
    std::string swapped = file.filename().string();
    for (char& letter : swapped) {
        // The ctype functions are undefined for negative values, which a plain char beyond ASCII
        // may have.
        const auto byte = static_cast<unsigned char>(letter);
        if (byte < 0x80 && std::isalpha(byte)) {
            letter =
                static_cast<char>(std::isupper(byte) ? std::tolower(byte) : std::toupper(byte));
        }
    }
    // A name such as "123" has no ASCII letter to swap, so there is no other spelling to try and
    // the answer is false without a look at the disk.
    if (swapped == file.filename().string()) {
        return false;
    }
    // "Plan1" is tried as "pLAN1". A file that is not there gives two files, hence false, so the
    // answer means something only for a file that exists.
    const Result<Spellings> spellings = SpellingsOfOneName(file, file.parent_path() / swapped);
    if (!spellings) {
        return Error{spellings.error()};
    }
    return *spellings == Spellings::kOneFile;
}

}  // namespace kv
