#include "files/killed_save_finish.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "base/cp1252.h"
#include "base/file_version.h"
#include "base/paired_names.h"
#include "base/whole_file.h"
#include "files/killed_save_check.h"

namespace kv {

namespace {

bool Exists(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.lexically_normal().parent_path();
}

// One place however each path spells its folder, and its name where the folder ignores letter
// case: a journal written through one spelling of the project's folder or file is read through
// another.
bool IsOnePlace(const std::filesystem::path& path, const std::filesystem::path& other) {
    return (path.filename() == other.filename() || IsOneFileSpelledApart(path, other)) &&
           AreOneFolder(path.parent_path(), other.parent_path());
}

// A journal names the temporary file of ours that replaces a file; writers before the mark
// in its name named it plainly.
bool IsTemporaryFileOf(const std::filesystem::path& temporary, const std::filesystem::path& file) {
    std::filesystem::path plain = file;
    plain += ".kvtmp";
    return temporary == TemporaryFileFor(file) || temporary == plain;
}

// The move found where the pair's files are now: one whose folder is no longer there (the
// project's folder renamed, while the project file is a link into another folder, which keeps the
// journal) is looked for by its names beside the pair's file of its target's name. What the
// files there hold decides whether it is the save's.
PairedMove FoundBesideThePair(PairedMove move, const std::filesystem::path& first,
                              const std::filesystem::path& second) {
    if (IsFolder(move.to.parent_path())) {
        return move;
    }
    for (const std::filesystem::path* file : {&first, &second}) {
        if (move.to.filename() == file->filename()) {
            move.from = file->parent_path() / move.from.filename();
            move.to = *file;
            break;
        }
    }
    return move;
}

// The moves of a journal that a pair write of ours left; nothing for any other. Only the two
// files of the pair are targets, each from its own folder, and only a temporary file replaces
// one: the other moves go to places emptied before, so a journal planted beside a project cannot
// move another file or put one over the project's own.
std::optional<std::vector<PairedMove>> OurMoves(const std::vector<PairedMove>& recorded,
                                                const std::filesystem::path& first,
                                                const std::filesystem::path& second) {
    std::vector<PairedMove> moves;
    std::set<int> targets;
    for (const PairedMove& record : recorded) {
        if (!IsRenameInOneFolder(record.from, record.to)) {
            return std::nullopt;
        }
        PairedMove move = FoundBesideThePair(record, first, second);
        const bool toFirst = IsOnePlace(move.to, first);
        if (!toFirst && !IsOnePlace(move.to, second)) {
            return std::nullopt;
        }
        if (Exists(move.from) && !IsTemporaryFileOf(move.from, move.to) && Exists(move.to)) {
            return std::nullopt;
        }
        // Made by the spelling the pair is read by, the moves leave the files it reads.
        move.to.replace_filename((toFirst ? first : second).filename());
        targets.insert(toFirst ? 0 : 1);
        moves.push_back(std::move(move));
    }
    if (targets.size() != 2) {
        return std::nullopt;
    }
    return moves;
}

// The temporaries of ours that a journal names and that may be there: what it may still need.
// One in a folder that is no longer there may be in that folder renamed.
std::vector<std::filesystem::path> TemporariesNamed(const std::vector<PairedMove>& moves) {
    std::vector<std::filesystem::path> named;
    for (const PairedMove& move : moves) {
        if (IsTemporaryFileOf(move.from, move.to) &&
            (Exists(move.from) || !IsFolder(move.from.parent_path()))) {
            named.push_back(move.from);
        }
    }
    return named;
}

// The pair's two files as a save writes them (the ends of their links), and the files whose moves
// put them in place.
struct PairOnDisk {
    std::filesystem::path first;
    std::filesystem::path second;
    PairSources sources;
};

PairOnDisk PairWithItsTemporaries(const std::filesystem::path& first,
                                  const std::filesystem::path& second) {
    return {first, second, {TemporaryFileFor(first), TemporaryFileFor(second)}};
}

// How a killed save's journal is finished, and whether it was refused: a save that cannot be
// finished moves and removes nothing, and its caller may tell it in its own words.
struct Finishing {
    explicit Finishing(JournalTaking taking, std::optional<PairSources> sources = std::nullopt)
        : taking(taking), sources(std::move(sources)) {}

    JournalTaking taking;
    std::optional<PairSources> sources;  // nothing: the temporaries of the pair's files
    bool refused = false;

    Error Refuse(std::string why) {
        refused = true;
        return Error{std::move(why)};
    }
};

// A file at a move's source that is not the file the journal recorded: a running save's,
// made since the move was made, is no concern of the journal's.
bool IsRunningWritersFile(const std::filesystem::path& path, JournalTaking taking) {
    return taking == JournalTaking::ByLock &&
           TakeUnheldFile(path).outcome == Taking::kHeldByAnother;
}

// Makes the moves of a killed save's journal that were still to be made, where what its files
// hold shows that the save can be finished; otherwise nothing is moved and the user is told
// every file.
Status CompleteKilledMoves(const std::filesystem::path& journal,
                           const std::vector<PairedMove>& moves, Finishing& finishing) {
    const KilledSaveCheck check =
        CheckKilledSave(journal, moves, [&](const std::filesystem::path& path) {
            return IsRunningWritersFile(path, finishing.taking);
        });
    if (!check.refusal.empty()) {
        return finishing.Refuse(check.refusal);
    }
    return MakeMoves(check.toMake);
}

// A journal of a save of other files (the same project file through a link in another folder)
// that still names temporaries of ours: they may hold that save's only new data, so nothing of
// it is taken.
Status KeepAnotherPairsJournal(const std::filesystem::path& journal,
                               const std::vector<PairedMove>& moves, Finishing& finishing) {
    std::string files;
    for (const PairedMove& move : moves) {
        files += (files.empty() ? "" : " with ") + PathText(move.to);
    }
    return finishing.Refuse(
        "The save that " + PathText(journal) + " records is of " + files +
        ", not of this pair, and no file was changed. Open that pair to finish it.");
}

// A journal that cannot be read was cut short by a kill before the first move, or changed since
// (or written by a later version), which only the pair's files can tell: while both sources are
// there no move was made (each takes one away), nor where nothing of the pair is there at all
// (a backup rotation's journal beside the generation it moves into), and the journal goes;
// otherwise it and every file stay, named.
Status LetGoOfAnUnreadJournal(const std::filesystem::path& journal, const HeldFile& taken,
                              const PairOnDisk& pair, bool isLaterForm, Finishing& finishing) {
    const PairSources& sources = pair.sources;
    const bool sourcesThere = Exists(sources.first) && Exists(sources.second);
    const bool nothingThere = !Exists(pair.first) && !Exists(pair.second) &&
                              !Exists(sources.first) && !Exists(sources.second);
    if (sourcesThere || nothingThere) {
        return RemoveJournal(taken);
    }
    return finishing.Refuse(WhyAnUnreadSaveIsNotFinished(
        journal, {{sources.first, pair.first}, {sources.second, pair.second}}, isLaterForm));
}

// A journal of no moves that does not say it is a rewrite's (an earlier rewrite's, or one a kill
// left before its bytes) is one, unless what a move of the second file brings is beside it, which
// no rewrite makes: then it is a pair's journal changed since, or cut short. A running writer's
// temporary is no kill's.
bool IsASecondSourceBeside(const PairOnDisk& pair, JournalTaking taking) {
    const TakenFile source = TakeUnheldFile(pair.sources.second);
    return source.outcome != Taking::kNoFile &&
           !(taking == JournalTaking::ByLock && source.outcome == Taking::kHeldByAnother);
}

// What the open does with a journal it took: finishes the save it records, or, where the journal
// names nothing of ours or no move (a rewrite's), lets it go; a save that cannot be finished
// whole, another pair's save, and one whose journal cannot be read after a move, keep every file
// they need.
Status FinishJournal(const std::filesystem::path& journal, const HeldFile& taken,
                     const PairOnDisk& pair, Finishing& finishing) {
    PairJournalReading reading;  // nothing of one longer than any journal of ours
    if (const std::optional<FileVersion> version = VersionOf(journal);
        !version || std::cmp_less_equal(version->size, kMaxPairJournalBytes)) {
        Result<std::string> text = ReadWholeFile(journal, kMaxPairJournalBytes);
        if (!text) {
            return Error{text.error()};
        }
        reading = ReadPairJournal(journal, *text);
    }
    if (!reading.moves || (reading.moves->empty() && !reading.isRewrites &&
                           IsASecondSourceBeside(pair, finishing.taking))) {
        return LetGoOfAnUnreadJournal(journal, taken, pair, reading.isLaterForm, finishing);
    }
    if (const std::optional<std::vector<PairedMove>> moves =
            OurMoves(*reading.moves, pair.first, pair.second)) {
        if (Status moved = CompleteKilledMoves(journal, *moves, finishing); !moved) {
            return moved;
        }
    } else if (!TemporariesNamed(*reading.moves).empty()) {
        return KeepAnotherPairsJournal(journal, *reading.moves, finishing);
    }
    return RemoveJournal(taken);
}

// A journal of the earliest writers tells no file's content: the save it records is never
// finished, and nothing of it is taken. A file at its name in no form of theirs, or cut short
// before any move, is the user's.
Status ExpectNoEarliestJournal(const std::filesystem::path& first,
                               const std::filesystem::path& second, Finishing& finishing) {
    const std::filesystem::path journal = EarliestPairJournalFor(first);
    const std::optional<FileVersion> version = VersionOf(journal);
    if (NothingAtPath(journal) ||
        (version && std::cmp_greater(version->size, kMaxPairJournalBytes))) {
        return Status::Ok();
    }
    Result<std::string> text = ReadWholeFile(journal, kMaxPairJournalBytes);
    if (!text) {
        return Error{text.error()};
    }
    const std::optional<std::vector<PairedMove>> recorded = PairJournalMoves(journal, *text);
    if (!recorded || !OurMoves(*recorded, first, second)) {
        return Status::Ok();
    }
    return finishing.Refuse(WhyAnEarliestSaveIsNotFinished(journal, *recorded));
}

// The pair as the save that left the journal spelled it, where that was another spelling of its
// names in a folder that ignores letter case: that save's temporaries are named by its spelling.
PairOnDisk SpelledAsItsJournal(const PairOnDisk& pair, const std::filesystem::path& journal) {
    const std::filesystem::path saved = FirstFileOfPairJournal(journal);
    const bool ownTemporaries = pair.sources.first == TemporaryFileFor(pair.first) &&
                                pair.sources.second == TemporaryFileFor(pair.second);
    if (saved.filename() == pair.first.filename() || !ownTemporaries) {
        return pair;
    }
    std::filesystem::path second = pair.second;
    second.replace_filename(saved.stem().string() + pair.second.extension().string());
    return {pair.first, pair.second, {TemporaryFileFor(saved), TemporaryFileFor(second)}};
}

// The pair's journal, looked at once. A killed save's, taken by its lock or on the user's word,
// is finished (Taking::kTaken); nothing there is Taking::kNoFile; anything else is left to its
// save, as taking it came out (a running save's, one whose lock is refused, one not opened).
// Something at its name that no save of ours made stops the save or open: the user must move it.
Result<TakenFile> FinishPairJournal(const PairOnDisk& pair, Finishing& finishing) {
    if (Status earliest = ExpectNoEarliestJournal(pair.first, pair.second, finishing); !earliest) {
        return Error{earliest.error()};
    }
    const Result<std::filesystem::path> found = PairJournalOf(pair.first);
    if (!found) {
        return Error{found.error()};
    }
    const std::filesystem::path& journal = *found;
    if (NothingAtPath(journal)) {
        return TakenFile{};
    }
    // Taken before it is read: a running save holds its journal, and its temporaries, until its
    // moves are made, and one that ends meanwhile takes its journal away.
    TakenFile taken = finishing.taking == JournalTaking::ByLock ? TakeUnheldFile(journal)
                                                                : TakeFileUnlocked(journal);
    if (taken.outcome == Taking::kNotAFile) {
        return finishing.Refuse("Cannot read " + PathText(journal) +
                                ": it is in the way of the project's saves and is no file that a "
                                "save left. Move it elsewhere, then try again.");
    }
    if (taken.held) {
        if (Status finished =
                FinishJournal(journal, *taken.held, SpelledAsItsJournal(pair, journal), finishing);
            !finished) {
            return Error{finished.error()};
        }
    }
    return TakenFile{taken.outcome, std::nullopt, taken.error};
}

// The journal gone, or finished: no save of the pair needs the temporaries of its two files.
bool JournalIsDone(const TakenFile& journal) {
    return journal.outcome == Taking::kNoFile || journal.outcome == Taking::kTaken;
}

// What a kill left of the pair's two temporaries, once its journal is done: by their locks, or
// on the user's word.
void RemoveTemporariesOfThePair(const std::filesystem::path& first,
                                const std::filesystem::path& second, JournalTaking taking) {
    for (const std::filesystem::path* file : {&first, &second}) {
        if (taking == JournalTaking::ByLock) {
            RemoveTemporaryFileNoWriterLocks(*file);
        } else {
            RemoveTemporaryFileOnUsersWord(*file);
        }
    }
}

Status FinishPair(const std::filesystem::path& firstPath, const std::filesystem::path& secondPath,
                  Finishing& finishing) {
    // Where a save through links left its journal. A link that cannot be followed (its folder
    // renamed, say) may lead to a journal that still needs the temporaries: none is taken.
    const Result<std::filesystem::path> firstFile = FileToWrite(firstPath);
    if (!firstFile) {
        return Status::Ok();
    }
    const Result<std::filesystem::path> secondFile = FileToWrite(secondPath);
    PairOnDisk pair = PairWithItsTemporaries(*firstFile, secondFile ? *secondFile : secondPath);
    pair.sources = finishing.sources.value_or(pair.sources);
    const Result<TakenFile> journal = FinishPairJournal(pair, finishing);
    if (!journal) {
        return Status(Error{journal.error()});
    }
    if (JournalIsDone(*journal)) {
        RemoveTemporariesOfThePair(pair.first, pair.second, finishing.taking);
    }
    return Status::Ok();
}

// No other program writes the pair: a journal that a refused lock left is a killed save's.
Status FinishPairWithoutOtherWriters(const std::filesystem::path& firstPath,
                                     const std::filesystem::path& secondPath,
                                     Finishing& finishing) {
    Status finished = FinishPair(firstPath, secondPath, finishing);
    const Result<std::filesystem::path> first = FileToWrite(firstPath);
    const Result<std::filesystem::path> journal =
        first ? PairJournalOf(*first) : Result<std::filesystem::path>(Error{first.error()});
    if (!finished || !journal || TakeUnheldFile(*journal).outcome != Taking::kLocksRefused) {
        return finished;
    }
    finishing.taking = JournalTaking::OnTheUsersWord;
    return FinishPair(firstPath, secondPath, finishing);
}

}  // namespace

bool IsRenameInOneFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    return FolderOf(from) == FolderOf(to);
}

Status MakeMoves(const std::vector<PairedMove>& moves) {
    for (const PairedMove& move : moves) {
        if (::rename(move.from.c_str(), move.to.c_str()) != 0) {
            return Error{"Cannot rename " + PathText(move.from) + " to " + PathText(move.to) +
                         ": " + std::strerror(errno)};
        }
    }
    return Status::Ok();
}

Status RemoveJournal(const HeldFile& journal) {
    if (journal.Remove()) {
        return Status::Ok();
    }
    return Error{"Cannot delete " + PathText(journal.Path()) + ": " + std::strerror(errno)};
}

std::string WhyAJournalIsInTheWay(const std::filesystem::path& journal, const TakenFile& taken) {
    switch (taken.outcome) {
        case Taking::kTaken:
            return PathText(journal) +
                   " of an interrupted save is in the way. Open the project to finish that save, "
                   "then try again.";
        case Taking::kLocksRefused:
            return PathText(journal) +
                   " of another save is in the way, and the file system of its folder refuses "
                   "locks, so it cannot be told whether another program is still saving. If none "
                   "is, keep your changes with Save As, then open the project again: the open "
                   "offers to finish that save.";
        case Taking::kNotOpened:
            return PathText(journal) +
                   " of another save is in the way, and it cannot be opened to tell whether "
                   "another program is still saving: " +
                   std::strerror(taken.error) + ". Try again once it can be read.";
        case Taking::kNotAFile:
            return PathText(journal) +
                   " is in the way of the project's saves, and it is no file that a save left. "
                   "Move it elsewhere, then try again.";
        case Taking::kHeldByAnother:
        case Taking::kNoFile:
            break;
    }
    return "another program is saving it (" + PathText(journal) + "). Try again in a moment.";
}

Status FinishPair(const std::filesystem::path& firstPath, const std::filesystem::path& secondPath,
                  JournalTaking taking) {
    Finishing finishing{taking};
    return FinishPair(firstPath, secondPath, finishing);
}

Status FinishKilledSaveOfThePair(const std::filesystem::path& firstPath,
                                 const std::filesystem::path& first,
                                 const std::filesystem::path& second, OtherWriters others) {
    const PairOnDisk onDisk = PairWithItsTemporaries(first, second);
    Finishing byLock{JournalTaking::ByLock};
    Result<TakenFile> taken = FinishPairJournal(onDisk, byLock);
    // No other program saves a pair of the program's own: a journal that a refused lock left is a
    // killed save's.
    Finishing onTheUsersWord{JournalTaking::OnTheUsersWord};
    const Result<TakenFile> journal =
        taken && others == OtherWriters::kNone && taken->outcome == Taking::kLocksRefused
            ? FinishPairJournal(onDisk, onTheUsersWord)
            : std::move(taken);
    if (!journal) {
        return Status(Error{journal.error()});
    }
    // Where locks are refused, a journal left may be a killed save's that only the user can
    // tell, at the next open.
    if (journal->outcome == Taking::kLocksRefused) {
        const Result<std::filesystem::path> inTheWay = PairJournalOf(first);
        return Error{"Cannot replace " + PathText(firstPath) + ": " +
                     (inTheWay ? WhyAJournalIsInTheWay(*inTheWay, *journal) : inTheWay.error())};
    }
    if (JournalIsDone(*journal)) {
        RemoveTemporariesOfThePair(first, second, JournalTaking::ByLock);
    }
    return Status::Ok();
}

Status FinishInterruptedPair(const std::filesystem::path& firstPath,
                             const std::filesystem::path& secondPath, OtherWriters others) {
    Finishing finishing{JournalTaking::ByLock};
    if (others == OtherWriters::kMayRun) {
        return FinishPair(firstPath, secondPath, finishing);
    }
    return FinishPairWithoutOtherWriters(firstPath, secondPath, finishing);
}

Result<KilledPairMove> FinishKilledMoveOfCopies(const std::filesystem::path& first,
                                                const std::filesystem::path& second,
                                                const PairSources& sources) {
    Finishing finishing{JournalTaking::ByLock, sources};
    if (Status finished = FinishPairWithoutOtherWriters(first, second, finishing); !finished) {
        if (finishing.refused) {
            return KilledPairMove::kCannotBeFinished;
        }
        return Error{finished.error()};
    }
    return KilledPairMove::kNoneLeft;
}

}  // namespace kv
