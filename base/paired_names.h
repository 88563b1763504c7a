#pragma once
// Which files make one pair that the program saves together (a project file and its resource
// list): one name but for its ending, whatever the letter case of either, so that a pair copied
// from a system that ignores letter case, or saved there under another spelling, is still one.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/hook_scope.h"
#include "base/result.h"

namespace kv {

// The look-up's rule (app/file_names.h, FolderLookUp): true when the two names differ at most in
// the case of their ASCII letters.
bool IsSameNameIgnoringCase(std::string_view name, std::string_view other);

// A disk's fold, for telling whether two spellings may be one file (SpellingsOfOneName): true
// when the two UTF-8 names (as the file system holds them, not the program's path texts) are one
// as a Linux folder with case folding on compares them: Unicode's full case folding after
// canonical decomposition, so that "Straße" is "STRASSE", "ﬁle" is "FILE", and "Café" written
// with a precomposed é is "Café" written with a combining accent. A name that is not UTF-8 is one
// only with itself, byte for byte.
bool IsSameNameFoldingCase(std::string_view name, std::string_view other);

// The endings of the files that the program saves as pairs through a journal
// (base/pair_journal.h), as the program names them, installed for its run.
struct PairedFileEndings {
    std::vector<std::string> endings;
};
using PairedFileEndingsScope = HookScope<PairedFileEndings>;

// The names of the folder's entries ("." where it is empty), or why it cannot be listed, naming it.
[[nodiscard]] Result<std::vector<std::string>> NamesInFolder(const std::filesystem::path& folder);

// True when the file's name ends in one of the installed endings, in any letter case.
bool HasPairedEnding(const std::filesystem::path& file);

// True when file is one of the pair that pairFile (its first file, or a link that stands for
// it) belongs to: a paired ending, and pairFile's name before it in any letter case.
bool IsFileOfPair(const std::filesystem::path& file, const std::filesystem::path& pairFile);

// Whether two spellings of a name in one folder (IsSameNameFoldingCase) name one file, as a file
// system that ignores letter case (exFAT, as on a USB stick) takes every spelling of a name: one
// where both lead to one file, or where the folder lists one spelling alone and no other entry
// of that name in any letter case; two where either is not there, or the folder lists both; else
// the program cannot tell (two entries of the name in other spellings). An error, with its reason
// and the folder, where a spelling cannot be looked at or the folder cannot be listed.
enum class Spellings { kOneFile, kTwoFiles, kCannotTell };
[[nodiscard]] Result<Spellings> SpellingsOfOneName(const std::filesystem::path& file,
                                                   const std::filesystem::path& other);

// True when the two paths are two spellings of one file (SpellingsOfOneName); false where that
// cannot be told.
bool IsOneFileSpelledApart(const std::filesystem::path& file, const std::filesystem::path& other);

// True when the folder of file takes its name in another letter case for that same file; an error
// where that cannot be looked at (SpellingsOfOneName).
[[nodiscard]] Result<bool> FolderIgnoresLetterCase(const std::filesystem::path& file);

}  // namespace kv
