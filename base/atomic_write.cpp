#include "base/atomic_write.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "base/marked_names.h"
#include "base/pair_journal.h"
#include "base/whole_file.h"

namespace kv {

namespace {

constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kAnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;

// The permission bits of an existing file, nothing for a new one.
std::optional<mode_t> ExistingPermissions(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return status.st_mode & kPermissionBits;
}

// Root passes every permission check, so bits without any write permission count as well.
bool IsReadOnly(const std::filesystem::path& path, mode_t permissions) {
    if ((permissions & kAnyWriteBit) == 0) {
        return true;
    }
    return ::access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
}

// Links are followed this far before their chain counts as a circle, as the system does.
constexpr int kMostLinksFollowed = 40;

constexpr std::string_view kTemporaryEnding = ".kvtmp";

bool IsTemporaryName(std::string_view name) {
    return IsMarkedName(name, kTemporaryEnding);
}

// A pair's journal found in a folder, and the file in the folder that stands for the pair there:
// its first file, or the link in the folder that leads to it.
struct FoundJournal {
    std::filesystem::path journal;
    std::filesystem::path pairFile;
};

// The journals in folder that still have to put a temporary in place, by the temporary's name;
// a journal that cannot be read is named in unread, and then none may be taken. One of no moves
// may be a pair's cut or changed (a rewrite's reads alike): it keeps the temporaries of its pair's
// files, named as the open finds them, in any letter case.
std::map<std::filesystem::path, std::filesystem::path> JournalsByTemporary(
    const std::filesystem::path& folder, const std::vector<FoundJournal>& journals,
    const std::vector<std::filesystem::path>& temporaries,
    std::optional<std::filesystem::path>& unread) {
    std::map<std::filesystem::path, std::filesystem::path> needing;
    for (const auto& [journal, pairFile] : journals) {
        if (NothingAtPath(journal)) {
            continue;  // its save has ended meanwhile
        }
        Result<std::string> text = ReadWholeFile(journal, kMaxPairJournalBytes);
        const std::optional<std::vector<PairedMove>> moves =
            text ? PairJournalMoves(journal, *text) : std::nullopt;
        // One that cannot be read may still need them: cut short by a kill before any move, it
        // reads alike to one changed after a move, or to a later version's. A file at the
        // earliest writers' name in no form of theirs is the user's.
        if (!moves) {
            if (!text || journal != EarliestPairJournalFor(FirstFileOfPairJournal(journal))) {
                unread = unread.value_or(journal);
            }
            continue;
        }
        if (moves->empty()) {
            for (const std::filesystem::path& temporary : temporaries) {
                if (IsFileOfPair(UnmarkedName(temporary.filename().string()), pairFile)) {
                    needing.emplace(temporary.filename(), journal);
                }
            }
        }
        // A move whose folder is no longer there may have its temporary here, in that folder
        // renamed: the open looks for it by its name beside the pair's files.
        for (const PairedMove& move : *moves) {
            if (AreOneFolder(move.from.parent_path(), folder) ||
                !IsFolder(move.from.parent_path())) {
                needing.emplace(move.from.filename(), journal);
            }
        }
    }
    return needing;
}

void RemoveIfNoWriterHolds(const std::filesystem::path& temporary) {
    if (const TakenFile stale = TakeUnheldFile(temporary); stale.held) {
        stale.held->Remove();
    }
}

// The folder that listing folder lists: a path without one names a file of the working folder.
std::filesystem::path ListedFolder(const std::filesystem::path& folder) {
    return folder.empty() ? "." : folder;
}

// The link whose pair's journal, out of reach, may need the temporary: the pair of a first file
// that is a link has its second file beside the link, under the link's name. Only the files of a
// pair have a journal: the temporary of any other file (an export) is no pair's.
std::optional<std::filesystem::path> LinkThatMayNeed(
    const std::vector<std::filesystem::path>& unfollowedLinks,
    const std::filesystem::path& temporary) {
    const std::filesystem::path file = UnmarkedName(temporary.filename().string());
    for (const std::filesystem::path& link : unfollowedLinks) {
        if (IsFileOfPair(file, link)) {
            return link;
        }
    }
    return std::nullopt;
}

// The temporaries and the pairs' journals of a listed folder, and the links in it that lead to
// no file now (a project on a drive not attached), whose journals cannot be read.
struct WorkingFiles {
    std::vector<std::filesystem::path> temporaries;
    std::vector<FoundJournal> journals;
    std::vector<std::filesystem::path> unfollowedLinks;
};

// Nothing for a folder not read to its end, which may hold a journal.
std::optional<WorkingFiles> WorkingFilesIn(const std::filesystem::path& listed) {
    std::error_code error;
    std::filesystem::directory_iterator entry(listed, error);
    WorkingFiles files;
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::filesystem::path& path = entry->path();
        const std::string name = path.filename().string();
        if (IsPairJournalName(name)) {
            files.journals.push_back({path, FirstFileOfPairJournal(path)});
        } else if (IsTemporaryName(name)) {
            files.temporaries.push_back(path);
        } else if (entry->is_symlink(error)) {
            // A pair saved through a link into another folder has its journal beside the file
            // the link names, and its other temporary may be beside the link.
            if (const Result<std::filesystem::path> file = FileToWrite(path)) {
                files.journals.push_back({PairJournalFor(*file), path});
            } else {
                files.unfollowedLinks.push_back(path);
            }
        }
    }
    if (error) {
        return std::nullopt;
    }
    return files;
}

// Why something at the name of a temporary stands in the way of a write, with a step that keeps
// every file: a temporary that a pair's journal still needs is put in place by an open of its
// project, and moved away it would leave that pair half new, half old. Nothing when it is gone
// since the write found it: a running writer has put it in place.
std::optional<std::string> WhyInTheWay(const std::filesystem::path& temporary,
                                       const KeptTemporaries& kept) {
    const TakenFile taken = TakeUnheldFile(temporary);
    switch (taken.outcome) {
        case Taking::kNoFile:
            return std::nullopt;
        case Taking::kNotAFile:
            return PathText(temporary) +
                   " is in the way, and it is no file that a write left. Move it elsewhere, then "
                   "try again.";
        case Taking::kHeldByAnother:
            return "another program is writing it (" + PathText(temporary) +
                   "). Try again in a moment.";
        case Taking::kTaken:
        case Taking::kLocksRefused:
        case Taking::kNotOpened:
            break;
    }
    const Result<std::optional<std::filesystem::path>> journal = kept.JournalNeeding(temporary);
    if (!journal) {
        return PathText(temporary) +
               " is in the way, and it cannot be told whether an interrupted save still needs "
               "it: " +
               journal.error() + ". Leave it where it is, and try again once that can be read.";
    }
    if (*journal) {
        const std::filesystem::path& journalPath = **journal;
        return PathText(temporary) + " belongs to an interrupted save of " +
               PathText(FirstFileOfPairJournal(journalPath)) +
               ". Open that project to finish the save, then try again.";
    }
    if (taken.outcome == Taking::kLocksRefused) {
        return PathText(temporary) +
               " is in the way. It is a leftover of an interrupted write, unless another program "
               "is writing it now, which cannot be told because the file system of its folder "
               "refuses locks. If one is, try again in a moment; if none is, the file is safe to "
               "move elsewhere: move it, then try again.";
    }
    if (taken.outcome == Taking::kNotOpened) {
        return PathText(temporary) +
               " is in the way, and it cannot be opened to tell whether another program is "
               "writing it: " +
               std::strerror(taken.error) +
               ". If none is, it is a leftover of an interrupted write and safe to move "
               "elsewhere: move it, then try again.";
    }
    return PathText(temporary) +
           " is in the way. It is a leftover of an interrupted write and safe to move elsewhere: "
           "move it, then try again.";
}

// A temporary of a file that no other program writes, which the clean-up left because the file
// system refuses its lock, is removed unless a pair's journal still needs it.
bool RemoveTemporaryOfFileWithoutOtherWriters(const std::filesystem::path& temporary,
                                              const KeptTemporaries& kept) {
    if (TakeUnheldFile(temporary).outcome != Taking::kLocksRefused) {
        return false;
    }
    const Result<std::optional<std::filesystem::path>> journal = kept.JournalNeeding(temporary);
    if (!journal || *journal) {
        return false;
    }
    const TakenFile left = TakeFileUnlocked(temporary);
    return left.held && left.held->Remove();
}

// Makes the temporary, in the place of what a killed write left of a file without other
// writers; a failure says why. A running writer's temporary that goes before it is looked at
// leaves the name free, a few times over before the write gives way.
Result<HeldFile> MakeTemporary(const std::filesystem::path& temporary, OtherWriters others,
                               const KeptTemporaries& kept) {
    constexpr int kTriesAfterAWriterEnded = 3;
    bool tookLeftover = false;
    for (int writersEnded = 0;;) {
        MadeFile made = MakeHeldFile(temporary);
        if (made.held) {
            return std::move(*made.held);
        }
        if (made.outcome == Making::kFailed) {
            return Error{std::strerror(made.error)};
        }
        if (!tookLeftover && others == OtherWriters::kNone &&
            RemoveTemporaryOfFileWithoutOtherWriters(temporary, kept)) {
            tookLeftover = true;
            continue;
        }
        if (std::optional<std::string> why = WhyInTheWay(temporary, kept)) {
            return Error{std::move(*why)};
        }
        if (++writersEnded == kTriesAfterAWriterEnded) {
            return Error{"another program is writing it (" + PathText(temporary) +
                         "). Try again in a moment."};
        }
    }
}

Result<HeldFile> MakeTemporaryOfWritableFile(const std::filesystem::path& path,
                                             std::optional<mode_t> permissions, OtherWriters others,
                                             const KeptTemporaries& kept) {
    Result<HeldFile> held = MakeTemporary(TemporaryFileFor(path), others, kept);
    if (!held) {
        return Error{"Cannot write " + PathText(path) + ": " + held.error()};
    }
    if (permissions && !held->SetPermissions(*permissions)) {
        const std::string reason = std::strerror(errno);
        held->Remove();
        return Error{"Cannot write " + PathText(path) + ": " + reason};
    }
    return held;
}

Status RefusedIfReadOnly(const std::filesystem::path& path, std::optional<mode_t> permissions) {
    if (permissions && IsReadOnly(path, *permissions)) {
        return Error{"Cannot write " + PathText(path) + ": the file is read-only"};
    }
    return Status::Ok();
}

}  // namespace

Result<std::filesystem::path> FileToWrite(const std::filesystem::path& path) {
    std::filesystem::path file = path;
    for (int followed = 0;; ++followed) {
        struct stat status {};
        if (::lstat(file.c_str(), &status) != 0) {
            if (file == path) {
                return file;
            }
            // Made through the link, the file would land where the user does not look (an
            // unmounted drive's folder, say) and the link would still name nothing there.
            return Error{"Cannot write " + PathText(path) + ": it is a link to " + PathText(file) +
                         ", which does not exist"};
        }
        if (!S_ISLNK(status.st_mode)) {
            if (file != path && !S_ISREG(status.st_mode)) {
                return Error{"Cannot write " + PathText(path) + ": it is a link to " +
                             PathText(file) + ", which is not a file"};
            }
            return file;
        }
        std::error_code ec;
        std::filesystem::path named = std::filesystem::read_symlink(file, ec);
        if (ec || followed == kMostLinksFollowed) {
            return Error{"Cannot write " + PathText(path) + ": its link cannot be followed"};
        }
        file = file.parent_path() / named;
    }
}

std::filesystem::path TemporaryFileFor(const std::filesystem::path& path) {
    return path.parent_path() / MarkedName(path.filename().string(), kTemporaryEnding);
}

Status PutInPlace(const std::filesystem::path& path, const std::filesystem::path& file,
                  const HeldFile& temporary) {
    if (!temporary.IsAtItsPath()) {
        return Error{"Cannot replace " + PathText(path) + ": " + PathText(temporary.Path()) +
                     " is gone"};
    }
    if (::rename(temporary.Path().c_str(), file.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        temporary.Remove();
        return Error{"Cannot replace " + PathText(path) + ": " + reason};
    }
    return Status::Ok();
}

void RemoveTemporaryFileNoWriterLocks(const std::filesystem::path& path) {
    Result<std::filesystem::path> file = FileToWrite(path);
    RemoveIfNoWriterHolds(TemporaryFileFor(file ? *file : path));
}

void RemoveTemporaryFileOnUsersWord(const std::filesystem::path& path) {
    Result<std::filesystem::path> file = FileToWrite(path);
    if (const TakenFile left = TakeFileUnlocked(TemporaryFileFor(file ? *file : path)); left.held) {
        left.held->Remove();
    }
}

Result<std::optional<std::filesystem::path>> KeptTemporaries::JournalNeeding(
    const std::filesystem::path& temporary) const {
    if (unreadFolder_) {
        return Error{PathText(*unreadFolder_) + " cannot be read"};
    }
    if (const std::optional<std::filesystem::path> link =
            LinkThatMayNeed(unfollowedLinks_, temporary)) {
        return Error{PathText(*link) + " leads to no file"};
    }
    if (const auto found = journalsByTemporary_.find(temporary.filename());
        found != journalsByTemporary_.end()) {
        return std::optional<std::filesystem::path>(found->second);
    }
    if (unreadJournal_) {
        return Error{PathText(*unreadJournal_) + " cannot be read"};
    }
    return std::optional<std::filesystem::path>();
}

KeptTemporaries RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
    const std::filesystem::path listed = ListedFolder(folder);
    KeptTemporaries kept;
    std::optional<WorkingFiles> files = WorkingFilesIn(listed);
    if (!files) {
        kept.unreadFolder_ = listed;
        return kept;
    }
    kept.journalsByTemporary_ =
        JournalsByTemporary(listed, files->journals, files->temporaries, kept.unreadJournal_);
    kept.unfollowedLinks_ = std::move(files->unfollowedLinks);
    if (kept.unreadJournal_) {
        return kept;
    }
    for (const std::filesystem::path& temporary : files->temporaries) {
        if (!kept.journalsByTemporary_.contains(temporary.filename()) &&
            !LinkThatMayNeed(kept.unfollowedLinks_, temporary)) {
            RemoveIfNoWriterHolds(temporary);
        }
    }
    return kept;
}

Result<HeldFile> WriteTemporaryFile(const std::filesystem::path& path, std::string_view content) {
    return WriteTemporaryFile(path, std::span<const std::string_view>(&content, 1));
}

Result<HeldFile> MakeTemporaryFile(const std::filesystem::path& path, OtherWriters others) {
    const std::optional<mode_t> permissions = ExistingPermissions(path);
    if (Status writable = RefusedIfReadOnly(path, permissions); !writable) {
        return Error{writable.error()};
    }
    return MakeTemporaryOfWritableFile(path, permissions, others,
                                       RemoveStaleTemporaryFiles(path.parent_path()));
}

Result<HeldFile> MakeTemporaryFile(const std::filesystem::path& path, OtherWriters others,
                                   const KeptTemporaries& kept) {
    const std::optional<mode_t> permissions = ExistingPermissions(path);
    if (Status writable = RefusedIfReadOnly(path, permissions); !writable) {
        return Error{writable.error()};
    }
    return MakeTemporaryOfWritableFile(path, permissions, others, kept);
}

Result<HeldFile> WriteTemporaryFile(const std::filesystem::path& path,
                                    std::span<const std::string_view> pieces, OtherWriters others) {
    Result<HeldFile> held = MakeTemporaryFile(path, others);
    if (!held) {
        return held;
    }
    auto fail = [&] {
        const std::string reason = std::strerror(errno);
        held->Remove();
        return Error{"Cannot write " + PathText(path) + ": " + reason};
    };
    for (const std::string_view content : pieces) {
        if (!held->Write(content)) {
            return fail();
        }
    }
    if (!held->Sync()) {
        return fail();
    }
    return held;
}

Status WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                           OtherWriters others) {
    return WriteFileAtomically(path, std::span<const std::string_view>(&content, 1), others);
}

Status WriteFileAtomically(const std::filesystem::path& path,
                           std::span<const std::string_view> pieces, OtherWriters others) {
    Result<std::filesystem::path> file = FileToWrite(path);
    if (!file) {
        return Status(Error{file.error()});
    }
    Result<HeldFile> held = WriteTemporaryFile(*file, pieces, others);
    if (!held) {
        return Status(Error{held.error()});
    }
    return PutInPlace(path, *file, *held);
}

Status WriteFileAtomically(
    const std::filesystem::path& path,
    const std::function<Status(const std::filesystem::path& temporary)>& write) {
    Result<std::filesystem::path> file = FileToWrite(path);
    if (!file) {
        return Status(Error{file.error()});
    }
    Result<HeldFile> held = MakeTemporaryFile(*file);
    if (!held) {
        return Status(Error{held.error()});
    }
    Status written = write(held->Path());
    if (written && !held->Sync()) {
        written = Error{"Cannot write " + PathText(path) + ": " + std::strerror(errno)};
    }
    if (!written) {
        held->Remove();
        return written;
    }
    return PutInPlace(path, *file, *held);
}

}  // namespace kv
