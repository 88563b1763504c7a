#pragma once
// Which files make one pair that the program saves together (a project file and its resource
// list): one name but for its ending, whatever the letter case of either, so that a pair copied
// from a system that ignores letter case, or saved there under another spelling, is still one.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/hook_scope.h"

namespace kv {

// True when the two names differ at most in the case of their ASCII letters.
bool IsSameNameIgnoringCase(std::string_view name, std::string_view other);

// The endings of the files that the program saves as pairs through a journal
// (base/pair_journal.h), as the program names them, installed for its run.
struct PairedFileEndings {
    std::vector<std::string> endings;
};
using PairedFileEndingsScope = HookScope<PairedFileEndings>;

// True when the file's name ends in one of the installed endings, in any letter case.
bool HasPairedEnding(const std::filesystem::path& file);

// True when file is one of the pair that pairFile (its first file, or a link that stands for
// it) belongs to: a paired ending, and pairFile's name before it in any letter case.
bool IsFileOfPair(const std::filesystem::path& file, const std::filesystem::path& pairFile);

// True when the two paths name one file by names that differ only in letter case, as a file
// system that ignores letter case (exFAT, as on a USB stick) takes every spelling of a name.
bool IsOneFileSpelledApart(const std::filesystem::path& file, const std::filesystem::path& other);

// True when the folder of file takes its name in another letter case for that same file.
bool FolderIgnoresLetterCase(const std::filesystem::path& file);

}  // namespace kv
