#pragma once
// Two files that belong together (a project file and its resource list) put in place as one:
// a journal beside the first names their renames before the first of them, so a kill at any
// step leaves either the old pair, or the new pair, or a journal that the next open completes.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/atomic_write.h"
#include "base/content_mark.h"
#include "base/pair_journal.h"
#include "base/result.h"

namespace kv {

// Makes the moves, whose first target is the pair's first file, as one. A move whose source
// is missing is no failure (a young chain of copies has gaps). The journal is held until the
// moves are made: while another save's journal is there the moves are refused, and a source or
// the journal gone or replaced before the first rename leaves every file as it was. A failed rename
// after the first leaves the journal, so the next open completes the pair. The journal records each
// source's version, the mark of its content (the caller's, or made from the file) and the mark of
// what its target holds; moves whose journal would be longer than kMaxPairJournalBytes, which no
// open would read, are refused before any.
[[nodiscard]] Status MoveAsPair(const std::vector<PairedMove>& moves);

// Puts the next piece of a file's content into the file; a failure ends the write.
using ContentSink = std::function<Status(std::string_view piece)>;
// Gives a file's content piece by piece to the sink, so that a large content (a project file of
// 33 MB) is never held whole; returns the first failure, of its own or of the sink.
using ContentSource = std::function<Status(const ContentSink& put)>;

// The marks of what a written pair's two files hold.
struct WrittenPairMarks {
    ContentMark first;
    ContentMark second;
};

// Replaces both files (or makes them): each is written and synced to its temporary file, and
// the two temporaries are moved as a pair. A failure before the moves, the first content's
// source's included, changes neither file; so does a temporary that someone took before them.
// A pair that no other program writes (kNone) takes what a killed save of it left as
// FinishInterruptedPair (files/killed_save_finish.h) and MakeTemporaryFile do. Gives the marks made
// while the files were written, so that a caller that marks them needs no read.
[[nodiscard]] Result<WrittenPairMarks> WriteFilePair(const std::filesystem::path& first,
                                                     const ContentSource& firstContent,
                                                     const std::filesystem::path& second,
                                                     std::string_view secondContent,
                                                     OtherWriters others = OtherWriters::kMayRun);

// Makes a new content from the first file's (nothing: leave the file as it is) and puts it in
// the file's place, while no save of the pair moves its files, and only if the file is still
// the one read: a file that another program saved meanwhile is kept and the rewrite refused.
using Rewrite = std::function<std::optional<std::string>(std::string_view content)>;
[[nodiscard]] Status RewriteFirstFileOfPair(const std::filesystem::path& first,
                                            const Rewrite& rewrite);

// Asked where the file system refuses locks and a save's journal stays, so that it cannot be
// told whether another program is still saving: true when the user says none is, and the save
// that the journal records is to be finished.
using AskToFinishSave = std::function<bool(const std::filesystem::path& journal)>;

// How a read of a pair ended where it did not fail: both files read, or neither because the user
// said No to finishing an interrupted save.
enum class PairRead { Read, Declined };

// Calls read, which reads both files, so that what it read is one pair that one save put in
// place: an interrupted save is completed first, a running save's moves are waited for, and
// the files are read again when either was replaced while read reads them. A save that goes on
// moving for longer than a moment is an error; so is a journal that cannot be completed. Where
// locks are refused, a journal is waited for all the same; one that stays unchanged, with the
// files it names, through the whole wait, askToFinish decides: No reads nothing (Declined).
[[nodiscard]] Result<PairRead> ReadAsOnePair(const std::filesystem::path& first,
                                             const std::filesystem::path& second,
                                             const std::function<void()>& read,
                                             const AskToFinishSave& askToFinish);

}  // namespace kv
