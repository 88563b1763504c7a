#pragma once
// What the open finds of a killed save of a pair (files/paired_files.h), told by what each file
// holds: whether the save can be finished, and where it cannot, every file of it and the ways
// that are left to a pair of one save.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/pair_journal.h"

namespace kv {

// True for a file at a move's source that a running writer holds: no file of the killed save.
using IsHeldByARunningWriter = std::function<bool(const std::filesystem::path& path)>;

struct KilledSaveCheck {
    // The moves still to be made, when the save can be finished.
    std::vector<PairedMove> toMake;
    // Empty when the save can be finished; else why not, naming every file of the save with
    // what it holds, and each way to a pair of one save that is left.
    std::string refusal;
};

// The save is finished only where the journal tells contents (PairedMove::IsMarked), every move
// made still leaves at its target what the save wrote and every target still to be replaced
// holds what it held when the save began; from a journal that tells no contents, only where every
// file is still as the journal recorded it, to the nanosecond.
KilledSaveCheck CheckKilledSave(const std::filesystem::path& journal,
                                const std::vector<PairedMove>& moves,
                                const IsHeldByARunningWriter& isRunningWritersFile);

// Why the save of a journal of the earliest writers, which names the files alone, is never
// finished: every file it names, and what the user can do.
std::string WhyAnEarliestSaveIsNotFinished(const std::filesystem::path& journal,
                                           const std::vector<PairedMove>& moves);

// Why the save of a journal that cannot be read is not finished where a move may have been made:
// every file of the moves a save of the pair makes, and what the user can do; a journal of a
// later version's form is said to be one.
std::string WhyAnUnreadSaveIsNotFinished(const std::filesystem::path& journal,
                                         const std::vector<PairedMove>& moves, bool isLaterForm);

}  // namespace kv
