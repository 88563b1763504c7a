#include "files/paired_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "base/atomic_write.h"
#include "base/cp1252.h"
#include "base/whole_file.h"

namespace kv {

namespace {

bool Exists(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.lexically_normal().parent_path();
}

// One place however each path spells its folder: a journal written through one spelling of the
// project's folder is read through another.
bool IsOnePlace(const std::filesystem::path& path, const std::filesystem::path& other) {
    return path.filename() == other.filename() &&
           AreOneFolder(path.parent_path(), other.parent_path());
}

// A journal names the temporary file of ours that replaces a file; writers before the mark
// in its name named it plainly.
bool IsTemporaryFileOf(const std::filesystem::path& temporary, const std::filesystem::path& file) {
    std::filesystem::path plain = file;
    plain += ".kvtmp";
    return temporary == TemporaryFileFor(file) || temporary == plain;
}

// A move not made yet: its source is still the file that the journal was written for.
bool IsInPlace(const PairedMove& move) {
    const std::optional<FileVersion> now = VersionOf(move.from);
    return now && IsSameFileWherever(move.source, *now);
}

// The moves of a journal that a pair write of ours left; nothing for any other text. Only the
// two files of the pair are targets, each from its own folder, and only a temporary file
// replaces one: the other moves go to places emptied before, so a journal planted beside a
// project cannot move another file or put one over the project's own.
std::optional<std::vector<PairedMove>> JournalMoves(const std::filesystem::path& journal,
                                                    std::string_view text,
                                                    const std::filesystem::path& first,
                                                    const std::filesystem::path& second) {
    std::optional<std::vector<PairedMove>> moves = PairJournalMoves(journal, text);
    if (!moves) {
        return std::nullopt;
    }
    std::set<int> targets;
    for (const PairedMove& move : *moves) {
        if (FolderOf(move.from) != FolderOf(move.to)) {
            return std::nullopt;
        }
        const bool toFirst = IsOnePlace(move.to, first);
        if (!toFirst && !IsOnePlace(move.to, second)) {
            return std::nullopt;
        }
        if (Exists(move.from) && !IsTemporaryFileOf(move.from, move.to) && Exists(move.to)) {
            return std::nullopt;
        }
        targets.insert(toFirst ? 0 : 1);
    }
    // A journal cut short by a kill while it was written moves one file alone; its writer had
    // made no move yet.
    if (targets.size() != 2) {
        return std::nullopt;
    }
    return moves;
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

// How a killed save's journal is told from a running save's: by its lock, or, where the file
// system refuses locks, on the user's word that no other program is saving.
enum class JournalTaking { ByLock, OnTheUsersWord };

// A file at a move's source that is not the file the journal recorded: a running save's,
// made since the move was made, is no concern of the journal's.
bool IsRunningWritersFile(const std::filesystem::path& path, JournalTaking taking) {
    return taking == JournalTaking::ByLock && !TakeUnheldFile(path) && !LocksAreRefused(errno);
}

// Makes the moves of a killed save's journal that were still to be made: those whose source is,
// when the journal is taken, the file the journal was written for. One that is gone was moved
// before the kill. Any other file at a source's name may hold the save's data, changed in a way
// that its size or time shows: nothing is moved or removed for it, and the user is told.
Status CompleteKilledMoves(const std::filesystem::path& journal,
                           const std::vector<PairedMove>& moves, JournalTaking taking) {
    std::vector<PairedMove> inPlace;
    for (const PairedMove& move : moves) {
        if (IsInPlace(move)) {
            inPlace.push_back(move);
        } else if (Exists(move.from) && !IsRunningWritersFile(move.from, taking)) {
            return Error{"The save that " + PathText(journal) +
                         " records cannot be finished: " + PathText(move.from) +
                         " is not the file that save wrote, and no file was changed. If it holds "
                         "your latest work, rename it to " +
                         PathText(move.to) + "; then delete " + PathText(journal) + "."};
        }
    }
    return MakeMoves(inPlace);
}

// Writes the content into the temporary file of file, which `held` made and holds, and makes it
// durable.
Status FillTemporaryFile(const std::filesystem::path& file, const HeldFile& held,
                         const ContentSource& content) {
    auto failed = [&] {
        return Error{"Cannot write " + PathText(file) + ": " + std::strerror(errno)};
    };
    Status written = content([&](std::string_view piece) -> Status {
        return held.Write(piece) ? Status::Ok() : Status(failed());
    });
    if (written && !held.Sync()) {
        written = failed();
    }
    return written;
}

Status RemoveJournal(const HeldFile& journal) {
    if (journal.Remove()) {
        return Status::Ok();
    }
    return Error{"Cannot delete " + PathText(journal.Path()) + ": " + std::strerror(errno)};
}

// Why another save's journal stands in the way of a save, and what the user can do.
std::string WhyAJournalIsInTheWay(const std::filesystem::path& journal) {
    if (!TakeUnheldFile(journal) && LocksAreRefused(errno)) {
        return PathText(journal) +
               " of another save is in the way, and the file system of its folder refuses locks, "
               "so it cannot be told whether another program is still saving. If none is, keep "
               "your changes with Save As, then open the project again: the open offers to "
               "finish that save.";
    }
    return "another program is saving it (" + PathText(journal) + "). Try again in a moment.";
}

// Makes the journal new and holds it until its moves are made: a running save's journal is
// never taken for a killed one's, and no other save of the pair begins its moves meanwhile.
Result<HeldFile> WriteJournal(const std::filesystem::path& first,
                              const std::vector<PairedMove>& moves) {
    const std::filesystem::path journal = PairJournalFor(first);
    std::optional<HeldFile> held = MakeHeldFile(journal);
    if (!held) {
        if (errno == EEXIST) {
            return Error{"Cannot replace " + PathText(first) + ": " +
                         WhyAJournalIsInTheWay(journal)};
        }
        return Error{"Cannot write " + PathText(journal) + ": " + std::strerror(errno)};
    }
    if (!held->Write(PairJournalText(journal, moves)) || !held->Sync()) {
        const std::string reason = std::strerror(errno);
        held->Remove();
        return Error{"Cannot write " + PathText(journal) + ": " + reason};
    }
    return std::move(*held);
}

// Whoever removed or replaced a source or the journal since they were made, no file of the pair
// is moved.
Status ExpectEverythingInPlace(const std::filesystem::path& first, const HeldFile& journal,
                               const std::vector<PairedMove>& moves) {
    for (const PairedMove& move : moves) {
        if (!IsInPlace(move)) {
            return Error{"Cannot replace " + PathText(move.to) + ": " + PathText(move.from) +
                         " is gone"};
        }
    }
    if (!journal.IsAtItsPath()) {
        return Error{"Cannot replace " + PathText(first) + ": " + PathText(journal.Path()) +
                     " is gone"};
    }
    return Status::Ok();
}

// The journal of a killed save, by its lock or on the user's word; nothing for a running save's.
std::optional<HeldFile> TakeJournal(const std::filesystem::path& journal, JournalTaking taking) {
    return taking == JournalTaking::ByLock ? TakeUnheldFile(journal) : TakeFileUnlocked(journal);
}

// Something at the journal's name that no save of ours made: the user must move it away.
Status ExpectJournalToBeAFile(const std::filesystem::path& journal) {
    struct stat status {};
    if (::lstat(journal.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        return Error{"Cannot read " + PathText(journal) +
                     ": it is in the way of the project's saves and is no file that a save left. "
                     "Move it elsewhere, then try again."};
    }
    return Status::Ok();
}

Status FinishPair(const std::filesystem::path& firstPath, const std::filesystem::path& secondPath,
                  JournalTaking taking) {
    // Where a save through links left its journal; a link that cannot be followed had none.
    const Result<std::filesystem::path> firstFile = FileToWrite(firstPath);
    const Result<std::filesystem::path> secondFile = FileToWrite(secondPath);
    const std::filesystem::path& first = firstFile ? *firstFile : firstPath;
    const std::filesystem::path& second = secondFile ? *secondFile : secondPath;
    const std::filesystem::path journal = PairJournalFor(first);
    if (!NothingAtPath(journal)) {
        if (Status isFile = ExpectJournalToBeAFile(journal); !isFile) {
            return isFile;
        }
        // Taken before it is read: a running save holds its journal, and its temporaries, until
        // its moves are made, and one that ends meanwhile takes its journal away.
        const std::optional<HeldFile> taken = TakeJournal(journal, taking);
        if (!taken) {
            return Status::Ok();
        }
        Result<std::string> text = ReadWholeFile(journal, kMaxPairJournalBytes);
        if (!text) {
            return Error{text.error()};
        }
        if (std::optional<std::vector<PairedMove>> moves =
                JournalMoves(journal, *text, first, second)) {
            if (Status moved = CompleteKilledMoves(journal, *moves, taking); !moved) {
                return moved;
            }
        }
        if (Status removed = RemoveJournal(*taken); !removed) {
            return removed;
        }
    }
    if (taking == JournalTaking::ByLock) {
        RemoveStaleTemporaryFile(first);
        RemoveStaleTemporaryFile(second);
    } else {
        RemoveLeftTemporaryFile(first);
        RemoveLeftTemporaryFile(second);
    }
    return Status::Ok();
}

// How long an open waits for a running save's moves, which take a moment, before it gives up.
constexpr int kPairReadTries = 40;
constexpr std::chrono::milliseconds kPairReadWait{5};

}  // namespace

Status MoveAsPair(const std::vector<PairedMove>& moves) {
    const std::filesystem::path& first = moves.front().to;
    std::vector<PairedMove> present;
    for (const PairedMove& move : moves) {
        // Only a rename within one folder is whole by itself.
        if (FolderOf(move.from) != FolderOf(move.to)) {
            return Error{"Cannot move " + PathText(move.from) + " to " + PathText(move.to) +
                         ": they are in two folders"};
        }
        if (const std::optional<FileVersion> source = VersionOf(move.from)) {
            present.push_back({move.from, move.to, *source});
        }
    }
    // One rename is whole by itself.
    if (present.size() < 2) {
        return MakeMoves(present);
    }
    const Result<HeldFile> journal = WriteJournal(first, present);
    if (!journal) {
        return Status(Error{journal.error()});
    }
    if (Status inPlace = ExpectEverythingInPlace(first, *journal, present); !inPlace) {
        journal->Remove();
        return inPlace;
    }
    if (Status moved = MakeMoves(present); !moved) {
        return moved;
    }
    return RemoveJournal(*journal);
}

Status WriteFilePair(const std::filesystem::path& firstPath, const ContentSource& firstContent,
                     const std::filesystem::path& secondPath, std::string_view secondContent) {
    // A save writes the files that links name, so each temporary goes beside its file, and the
    // journal beside the first.
    const Result<std::filesystem::path> firstFile = FileToWrite(firstPath);
    if (!firstFile) {
        return Status(Error{firstFile.error()});
    }
    const Result<std::filesystem::path> secondFile = FileToWrite(secondPath);
    if (!secondFile) {
        return Status(Error{secondFile.error()});
    }
    const std::filesystem::path& first = *firstFile;
    const std::filesystem::path& second = *secondFile;
    if (Status finished = FinishInterruptedPair(first, second); !finished) {
        return finished;
    }
    // Where locks are refused, a journal left may be a killed save's that only the user can
    // tell, at the next open.
    if (const std::filesystem::path journal = PairJournalFor(first);
        !NothingAtPath(journal) && !TakeUnheldFile(journal) && LocksAreRefused(errno)) {
        return Error{"Cannot replace " + PathText(firstPath) + ": " +
                     WhyAJournalIsInTheWay(journal)};
    }
    // Both temporaries are held until moved, so no clean-up takes them for a kill's.
    const Result<HeldFile> firstHeld = MakeTemporaryFile(first);
    if (!firstHeld) {
        return Status(Error{firstHeld.error()});
    }
    if (Status filled = FillTemporaryFile(first, *firstHeld, firstContent); !filled) {
        firstHeld->Remove();
        return filled;
    }
    const Result<HeldFile> secondHeld = WriteTemporaryFile(second, secondContent);
    if (!secondHeld) {
        firstHeld->Remove();
        return Status(Error{secondHeld.error()});
    }
    // Moved without the other, a temporary would put one new file beside one old.
    for (const HeldFile* held : {&*firstHeld, &*secondHeld}) {
        if (!held->IsAtItsPath()) {
            firstHeld->Remove();
            secondHeld->Remove();
            return Error{"Cannot replace " + PathText(firstPath) + ": " + PathText(held->Path()) +
                         " is gone"};
        }
    }
    Status moved = MoveAsPair({{firstHeld->Path(), first}, {secondHeld->Path(), second}});
    // With both temporaries still in place no rename began (a full disk, another save's
    // journal refused it), and they would only hold the space; after one rename the journal
    // needs the other.
    if (!moved && firstHeld->IsAtItsPath() && secondHeld->IsAtItsPath()) {
        firstHeld->Remove();
        secondHeld->Remove();
    }
    return moved;
}

Status RewriteFirstFileOfPair(const std::filesystem::path& firstPath, const Rewrite& rewrite) {
    const Result<std::filesystem::path> firstFile = FileToWrite(firstPath);
    if (!firstFile) {
        return Status(Error{firstFile.error()});
    }
    const std::filesystem::path& first = *firstFile;
    const std::optional<FileVersion> read = VersionOf(first);
    Result<std::string> content = ReadWholeFile(first);
    if (!content) {
        return Error{content.error()};
    }
    const std::optional<std::string> rewritten = rewrite(*content);
    if (!rewritten) {
        return Status::Ok();
    }
    const Result<HeldFile> temporary = WriteTemporaryFile(first, *rewritten);
    if (!temporary) {
        return Status(Error{temporary.error()});
    }
    // An empty journal moves nothing: a kill leaves the next open nothing to complete.
    const Result<HeldFile> journal = WriteJournal(first, {});
    if (!journal) {
        temporary->Remove();
        return Status(Error{journal.error()});
    }
    if (VersionOf(first) != read) {
        temporary->Remove();
        journal->Remove();
        return Error{"Cannot replace " + PathText(firstPath) +
                     ": another program saved it since it was read"};
    }
    Status replaced = PutInPlace(firstPath, first, *temporary);
    if (Status removed = RemoveJournal(*journal); replaced && !removed) {
        return removed;
    }
    return replaced;
}

Status FinishInterruptedPair(const std::filesystem::path& firstPath,
                             const std::filesystem::path& secondPath) {
    return FinishPair(firstPath, secondPath, JournalTaking::ByLock);
}

Status ReadAsOnePair(const std::filesystem::path& firstPath,
                     const std::filesystem::path& secondPath, const std::function<void()>& read,
                     const AskToFinishSave& askToFinish) {
    const Result<std::filesystem::path> firstFile = FileToWrite(firstPath);
    const std::filesystem::path journal = PairJournalFor(firstFile ? *firstFile : firstPath);
    JournalTaking taking = JournalTaking::ByLock;
    bool asked = false;
    for (int tried = 0; tried < kPairReadTries; ++tried) {
        if (tried > 0 && taking == JournalTaking::ByLock) {
            std::this_thread::sleep_for(kPairReadWait);
        }
        if (Status finished = FinishPair(firstPath, secondPath, taking); !finished) {
            return Error{"An interrupted save of it cannot be completed.\r\n" + finished.error()};
        }
        taking = JournalTaking::ByLock;
        // A journal left now is a running save's: its moves are under way. Where locks are
        // refused it cannot be told from a killed save's, so the user is asked, once.
        if (!NothingAtPath(journal)) {
            if (TakeUnheldFile(journal) || !LocksAreRefused(errno) || asked) {
                continue;
            }
            asked = true;
            if (!askToFinish(journal)) {
                return Status::Ok();
            }
            taking = JournalTaking::OnTheUsersWord;
            continue;
        }
        const std::optional<FileVersion> first = VersionOf(firstPath);
        const std::optional<FileVersion> second = VersionOf(secondPath);
        read();
        if (NothingAtPath(journal) && VersionOf(firstPath) == first &&
            VersionOf(secondPath) == second) {
            return Status::Ok();
        }
    }
    return Error{"Another program is saving it: " + PathText(journal) +
                 " of its save stays in use. Try again in a moment."};
}

}  // namespace kv
