#pragma once
// What a killed save of a pair (files/paired_files.h) left, finished: the moves its journal records
// are made where what the files hold shows the save whole (files/killed_save_check.h), then the
// temporaries that no save needs are removed. Both a save and a read of the pair finish first.

#include <filesystem>
#include <string>
#include <vector>

#include "base/atomic_write.h"
#include "base/held_file.h"
#include "base/pair_journal.h"
#include "base/result.h"

namespace kv {

// Completes the moves of the first file's journal that a kill left, then removes what
// temporaries of the two files a kill left. The save is finished only where what its files hold
// shows it (files/killed_save_check.h); otherwise, for a journal of another pair's save, for one
// of the earliest writers, which names the files alone, and for one that cannot be read (cut,
// changed, or a later version's), nothing is moved or removed and the error names every file of
// the save and the ways to a pair of one save. A journal that cannot be read is taken for one a
// kill cut short, and removed, only while both temporaries are still there (the journal is
// written before the first move, and each move takes one away), or nothing of the pair is. A
// rewrite's journal of the first file alone, which says so, is let go with the pair's temporaries;
// one of no moves that does not say so (empty, or an earlier rewrite's one zero byte) is taken for
// a rewrite's only where no temporary of the second file that no running writer holds is beside
// it, and otherwise for one that cannot be read. A running save's journal and temporaries are
// left to it. Nothing left behind is no error. A pair
// that no other program writes (kNone) has no running save: where the file system refuses locks,
// its journal is a killed save's and is finished all the same.
[[nodiscard]] Status FinishInterruptedPair(const std::filesystem::path& first,
                                           const std::filesystem::path& second,
                                           OtherWriters others = OtherWriters::kMayRun);

// The files whose moves put a pair in place: a save's temporaries of the pair's two files, or the
// copies one generation newer that a backup rotation moves into a generation's place.
struct PairSources {
    std::filesystem::path first;
    std::filesystem::path second;
};

// How the killed move of a pair of copies ended, where nothing failed.
enum class KilledPairMove { kNoneLeft, kCannotBeFinished };

// For a pair that only the program moves, from other files than its temporaries (the backup
// copies): finishes the killed move of the sources into first and second as FinishInterruptedPair
// does with OtherWriters::kNone. Where the move cannot be finished (its journal cannot be read
// after a move, or a file does not hold what the journal records), nothing is moved or removed
// and kCannotBeFinished lets the caller say so in its own words.
[[nodiscard]] Result<KilledPairMove> FinishKilledMoveOfCopies(const std::filesystem::path& first,
                                                              const std::filesystem::path& second,
                                                              const PairSources& sources);

// How a killed save's journal is told from a running save's: by its lock, or, where the file
// system refuses locks, on the user's word that no other program is saving.
enum class JournalTaking { ByLock, OnTheUsersWord };

// Finishes the pair's journal, taken by its lock or on the user's word, then removes what
// temporaries of the two files a kill left, as FinishInterruptedPair does.
[[nodiscard]] Status FinishPair(const std::filesystem::path& firstPath,
                                const std::filesystem::path& secondPath, JournalTaking taking);

// Finishes what a killed save of the pair left before a save begins: its journal, then the pair's
// own temporaries. first and second are the files the save replaces (the ends of the links that
// firstPath and the second path name). Where locks are refused, a journal left may be a killed
// save's that only the user can tell, at the next open: the save is refused.
[[nodiscard]] Status FinishKilledSaveOfThePair(const std::filesystem::path& firstPath,
                                               const std::filesystem::path& first,
                                               const std::filesystem::path& second,
                                               OtherWriters others);

// Why another save's journal stands in the way of a save, and what the user can do, as taking
// it came out.
std::string WhyAJournalIsInTheWay(const std::filesystem::path& journal, const TakenFile& taken);

// Only a rename within one folder is whole by itself.
bool IsRenameInOneFolder(const std::filesystem::path& from, const std::filesystem::path& to);

// Makes the moves in their order; stops at the first that fails, which it names.
[[nodiscard]] Status MakeMoves(const std::vector<PairedMove>& moves);

// Removes a journal that a save or an open holds; a failure names it.
[[nodiscard]] Status RemoveJournal(const HeldFile& journal);

}  // namespace kv
