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

}  // namespace kv
