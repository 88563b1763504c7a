#include "files/paired_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/atomic_write.h"
#include "base/cp1252.h"
#include "base/file_version.h"
#include "base/whole_file.h"
#include "files/killed_save_finish.h"

namespace kv {

namespace {

// A move not made yet: its source is still the file that the journal was written for.
bool IsInPlace(const PairedMove& move) {
    const std::optional<FileVersion> now = VersionOf(move.from);
    return now && move.source && IsSameFileWherever(*move.source, *now);
}

// What a move's target holds before the move, for its journal; nothing where it cannot be read.
std::optional<ReplacedContent> WhatTheTargetHolds(const std::filesystem::path& target) {
    struct stat status {};
    if (::lstat(target.c_str(), &status) != 0) {
        return ReplacedContent{};
    }
    if (const std::optional<ContentMark> mark = ContentMarkOf(target)) {
        return ReplacedContent{mark};
    }
    return std::nullopt;
}

// Writes the content into the temporary file of file, which `held` made and holds, and makes it
// durable; marks what it wrote.
Status FillTemporaryFile(const std::filesystem::path& file, const HeldFile& held,
                         const ContentSource& content, ContentMarker& marker) {
    auto failed = [&] {
        return Error{"Cannot write " + PathText(file) + ": " + std::strerror(errno)};
    };
    // The disk writes a large file's start while the rest is still being made.
    constexpr off_t kWriteBackEvery = off_t{4} << 20;
    off_t size = 0;
    off_t writtenBack = 0;
    Status written = content([&](std::string_view piece) -> Status {
        marker.Add(piece);
        if (!held.Write(piece)) {
            return failed();
        }
        size += static_cast<off_t>(piece.size());
        if (size - writtenBack >= kWriteBackEvery) {
            held.StartWriteBack(writtenBack);
            writtenBack = size;
        }
        return Status::Ok();
    });
    if (written && !held.Sync()) {
        written = failed();
    }
    return written;
}

// Makes the journal new and holds it until its moves are made: a running save's journal is
// never taken for a killed one's, and no other save of the pair begins its moves meanwhile.
Result<HeldFile> WriteJournal(const std::filesystem::path& first,
                              const std::vector<PairedMove>& moves) {
    // A journal of another spelling of the first file, where the folder takes it for this file,
    // is in the way as one of this spelling is.
    const Result<std::filesystem::path> found = PairJournalOf(first);
    if (!found) {
        return Error{"Cannot replace " + PathText(first) + ": " + found.error()};
    }
    const std::filesystem::path& journal = *found;
    const std::string text = PairJournalText(journal, moves);
    // Longer, the journal could not be read back to finish the pair after a kill.
    if (text.size() > kMaxPairJournalBytes) {
        return Error{"Cannot replace " + PathText(first) +
                     ": the ways to its files are too long to record"};
    }
    MadeFile made = MakeHeldFile(journal);
    if (made.outcome == Making::kSomethingThere) {
        return Error{"Cannot replace " + PathText(first) + ": " +
                     WhyAJournalIsInTheWay(journal, TakeUnheldFile(journal))};
    }
    if (!made.held) {
        return Error{"Cannot write " + PathText(journal) + ": " + std::strerror(made.error)};
    }
    const HeldFile& held = *made.held;
    if (!held.Write(text) || !held.Sync()) {
        const std::string reason = std::strerror(errno);
        held.Remove();
        return Error{"Cannot write " + PathText(journal) + ": " + reason};
    }
    return std::move(*made.held);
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

// The files a save of the pair replaces: a save writes the files that links name, so each
// temporary goes beside its file, and the journal beside the first.
struct PairToWrite {
    std::filesystem::path first;
    std::filesystem::path second;
};

Result<PairToWrite> PairFilesToWrite(const std::filesystem::path& firstPath,
                                     const std::filesystem::path& secondPath) {
    Result<std::filesystem::path> first = FileToWrite(firstPath);
    if (!first) {
        return Error{first.error()};
    }
    Result<std::filesystem::path> second = FileToWrite(secondPath);
    if (!second) {
        return Error{second.error()};
    }
    return PairToWrite{std::move(*first), std::move(*second)};
}

// What the clean-up of each folder of the pair kept there, for the temporary made in it.
struct PairCleanUp {
    KeptTemporaries first;
    std::optional<KeptTemporaries> second;  // nothing where both files share a folder

    const KeptTemporaries& OfSecond() const { return second ? *second : first; }
};

// After the pair's own temporaries, the rest of each folder, once.
PairCleanUp RemoveStaleTemporariesBesideThePair(const PairToWrite& pair) {
    PairCleanUp cleanUp{RemoveStaleTemporaryFiles(pair.first.parent_path()), std::nullopt};
    if (pair.second.parent_path() != pair.first.parent_path()) {
        cleanUp.second = RemoveStaleTemporaryFiles(pair.second.parent_path());
    }
    return cleanUp;
}

// A temporary of the pair, written and synced, with the mark of what it holds. It is held until
// moved, so that no clean-up takes it for a kill's.
struct FilledTemporary {
    HeldFile held;
    ContentMark mark;
};

// A failure leaves no temporary.
Result<FilledTemporary> WriteTemporaryOfPair(const std::filesystem::path& file, OtherWriters others,
                                             const KeptTemporaries& kept,
                                             const ContentSource& content) {
    Result<HeldFile> held = MakeTemporaryFile(file, others, kept);
    if (!held) {
        return Error{held.error()};
    }
    ContentMarker marker;
    if (Status filled = FillTemporaryFile(file, *held, content, marker); !filled) {
        held->Remove();
        return Error{filled.error()};
    }
    return FilledTemporary{std::move(*held), marker.Mark()};
}

// Puts both temporaries in place as one, with the marks of what they hold; moved without the
// other, a temporary would put one new file beside one old.
Status MoveTemporariesAsPair(const std::filesystem::path& firstPath, const PairToWrite& pair,
                             const FilledTemporary& first, const FilledTemporary& second) {
    auto removeBoth = [&] {
        first.held.Remove();
        second.held.Remove();
    };
    for (const FilledTemporary* temporary : {&first, &second}) {
        if (!temporary->held.IsAtItsPath()) {
            removeBoth();
            return Error{"Cannot replace " + PathText(firstPath) + ": " +
                         PathText(temporary->held.Path()) + " is gone"};
        }
    }
    Status moved = MoveAsPair({{first.held.Path(), pair.first, {}, first.mark},
                               {second.held.Path(), pair.second, {}, second.mark}});
    // With both temporaries still in place no rename began (a full disk, another save's
    // journal refused it), and they would only hold the space; after one rename the journal
    // needs the other.
    if (!moved && first.held.IsAtItsPath() && second.held.IsAtItsPath()) {
        removeBoth();
    }
    return moved;
}

// What a journal and the files it names show of their save: a running save changes them.
struct JournalSight {
    std::optional<FileVersion> journal;
    std::string text;
    std::vector<std::optional<FileVersion>> files;
    bool operator==(const JournalSight& other) const = default;
};

JournalSight SightOf(const std::filesystem::path& journal) {
    JournalSight sight{VersionOf(journal), {}, {}};
    Result<std::string> text = ReadWholeFile(journal, kMaxPairJournalBytes);
    if (!text) {
        return sight;
    }
    sight.text = std::move(*text);
    for (const PairedMove& move :
         PairJournalMoves(journal, sight.text).value_or(std::vector<PairedMove>{})) {
        sight.files.push_back(VersionOf(move.from));
        sight.files.push_back(VersionOf(move.to));
    }
    return sight;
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
        if (!IsRenameInOneFolder(move.from, move.to)) {
            return Error{"Cannot move " + PathText(move.from) + " to " + PathText(move.to) +
                         ": they are in two folders"};
        }
        if (const std::optional<FileVersion> source = VersionOf(move.from)) {
            present.push_back({move.from, move.to, *source, move.content, move.replaced});
        }
    }
    // One rename is whole by itself.
    if (present.size() < 2) {
        return MakeMoves(present);
    }
    // Marked after the versions were taken: a source changed meanwhile is not moved.
    for (PairedMove& move : present) {
        if (!move.content) {
            move.content = ContentMarkOf(move.from);
        }
        if (!move.replaced) {
            move.replaced = WhatTheTargetHolds(move.to);
        }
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
        // The first file not moved, no rename was made: the journal would only stop the next
        // open, which finds no file of the save to finish.
        if (IsInPlace(present.front())) {
            journal->Remove();
        }
        return moved;
    }
    return RemoveJournal(*journal);
}

Result<WrittenPairMarks> WriteFilePair(const std::filesystem::path& firstPath,
                                       const ContentSource& firstContent,
                                       const std::filesystem::path& secondPath,
                                       std::string_view secondContent, OtherWriters others) {
    const Result<PairToWrite> pair = PairFilesToWrite(firstPath, secondPath);
    if (!pair) {
        return Error{pair.error()};
    }
    if (Status finished = FinishKilledSaveOfThePair(firstPath, pair->first, pair->second, others);
        !finished) {
        return Error{finished.error()};
    }
    const PairCleanUp cleanUp = RemoveStaleTemporariesBesideThePair(*pair);
    const Result<FilledTemporary> first =
        WriteTemporaryOfPair(pair->first, others, cleanUp.first, firstContent);
    if (!first) {
        return Error{first.error()};
    }
    const Result<FilledTemporary> second =
        WriteTemporaryOfPair(pair->second, others, cleanUp.OfSecond(),
                             [&](const ContentSink& put) { return put(secondContent); });
    if (!second) {
        first->held.Remove();
        return Error{second.error()};
    }
    if (Status moved = MoveTemporariesAsPair(firstPath, *pair, *first, *second); !moved) {
        return Error{moved.error()};
    }
    return WrittenPairMarks{first->mark, second->mark};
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
    // A journal of no moves, in the rewrite's words: a kill leaves the next open nothing to
    // complete, whatever temporaries an earlier kill left beside it.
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

Result<PairRead> ReadAsOnePair(const std::filesystem::path& firstPath,
                               const std::filesystem::path& secondPath,
                               const std::function<void()>& read,
                               const AskToFinishSave& askToFinish) {
    const Result<std::filesystem::path> firstFile = FileToWrite(firstPath);
    const Result<std::filesystem::path> found = PairJournalOf(firstFile ? *firstFile : firstPath);
    if (!found) {
        return Error{"An interrupted save of it cannot be completed.\r\n" + found.error()};
    }
    const std::filesystem::path& journal = *found;
    // Where locks are refused, a running save shows itself only by changing its journal or the
    // files it names: one that stays as it was through the whole wait is a killed save's, or so
    // the user may say.
    std::optional<JournalSight> seen;
    bool unchanged = true;
    for (int tried = 0; tried < kPairReadTries; ++tried) {
        if (tried > 0) {
            std::this_thread::sleep_for(kPairReadWait);
        }
        if (Status finished = FinishPair(firstPath, secondPath, JournalTaking::ByLock); !finished) {
            return Error{"An interrupted save of it cannot be completed.\r\n" + finished.error()};
        }
        // A journal left now is a running save's: its moves are under way.
        if (!NothingAtPath(journal)) {
            if (TakeUnheldFile(journal).outcome != Taking::kLocksRefused) {
                continue;
            }
            const JournalSight sight = SightOf(journal);
            unchanged = unchanged && (!seen || sight == *seen);
            seen = sight;
            if (tried + 1 < kPairReadTries || !unchanged) {
                continue;
            }
            if (!askToFinish(journal)) {
                return PairRead::Declined;
            }
            if (Status finished = FinishPair(firstPath, secondPath, JournalTaking::OnTheUsersWord);
                !finished) {
                return Error{"An interrupted save of it cannot be completed.\r\n" +
                             finished.error()};
            }
        }
        const std::optional<FileVersion> first = VersionOf(firstPath);
        const std::optional<FileVersion> second = VersionOf(secondPath);
        read();
        if (NothingAtPath(journal) && VersionOf(firstPath) == first &&
            VersionOf(secondPath) == second) {
            return PairRead::Read;
        }
    }
    return Error{"Another program is saving it: " + PathText(journal) +
                 " of its save stays in use. Try again in a moment."};
}

}  // namespace kv
