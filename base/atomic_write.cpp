#include "base/atomic_write.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/cp1252.h"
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

// The names of the temporaries in folder that the journals still have to put in place; nothing
// when a journal cannot be read, so that none is taken.
std::optional<std::set<std::filesystem::path>> TemporariesJournalsNeed(
    const std::filesystem::path& folder, const std::vector<std::filesystem::path>& journals) {
    std::set<std::filesystem::path> needed;
    for (const std::filesystem::path& journal : journals) {
        if (NothingAtPath(journal)) {
            continue;  // its save has ended meanwhile
        }
        Result<std::string> text = ReadWholeFile(journal, kMaxPairJournalBytes);
        if (!text) {
            return std::nullopt;
        }
        // A journal cut short by a kill named no move that was made. A move whose folder is no
        // longer there may have its temporary here, in that folder renamed: the open looks for
        // it by its name beside the pair's files.
        for (const PairedMove& move :
             PairJournalMoves(journal, *text).value_or(std::vector<PairedMove>{})) {
            if (AreOneFolder(move.from.parent_path(), folder) ||
                !IsFolder(move.from.parent_path())) {
                needed.insert(move.from.filename());
            }
        }
    }
    return needed;
}

void RemoveIfNoWriterHolds(const std::filesystem::path& temporary) {
    if (const std::optional<HeldFile> stale = TakeUnheldFile(temporary)) {
        stale->Remove();
    }
}

// Why a file of ours at the name of a temporary stands in the way of a write: another writer
// holds it, or it cannot be told whether one does.
std::optional<std::string> WhyNotTaken(const std::filesystem::path& temporary) {
    struct stat status {};
    if (::lstat(temporary.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        TakeUnheldFile(temporary)) {
        return std::nullopt;
    }
    if (LocksAreRefused(errno)) {
        return PathText(temporary) +
               " is in the way, and the file system of its folder refuses locks, so it cannot be "
               "told whether another program is writing it. If none is, move that file "
               "elsewhere, then try again.";
    }
    return "another program is writing it (" + PathText(temporary) + "). Try again in a moment.";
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

void RemoveStaleTemporaryFile(const std::filesystem::path& path) {
    Result<std::filesystem::path> file = FileToWrite(path);
    RemoveIfNoWriterHolds(TemporaryFileFor(file ? *file : path));
}

void RemoveLeftTemporaryFile(const std::filesystem::path& path) {
    Result<std::filesystem::path> file = FileToWrite(path);
    if (const std::optional<HeldFile> left =
            TakeFileUnlocked(TemporaryFileFor(file ? *file : path))) {
        left->Remove();
    }
}

void RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
    const std::filesystem::path listed = folder.empty() ? "." : folder;
    std::error_code error;
    std::filesystem::directory_iterator entry(listed, error);
    std::vector<std::filesystem::path> temporaries;
    std::vector<std::filesystem::path> journals;
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::filesystem::path& path = entry->path();
        const std::string name = path.filename().string();
        if (IsPairJournalName(name)) {
            journals.push_back(path);
        } else if (IsTemporaryName(name)) {
            temporaries.push_back(path);
        } else if (entry->is_symlink(error)) {
            // A pair saved through a link into another folder has its journal beside the file
            // the link names, and its other temporary may be beside the link.
            if (const Result<std::filesystem::path> file = FileToWrite(path)) {
                journals.push_back(PairJournalFor(*file));
            }
        }
    }
    // A folder not read to its end may hold a journal.
    if (error) {
        return;
    }
    const std::optional<std::set<std::filesystem::path>> needed =
        TemporariesJournalsNeed(listed, journals);
    if (!needed) {
        return;
    }
    for (const std::filesystem::path& temporary : temporaries) {
        if (!needed->contains(temporary.filename())) {
            RemoveIfNoWriterHolds(temporary);
        }
    }
}

Result<HeldFile> WriteTemporaryFile(const std::filesystem::path& path, std::string_view content) {
    return WriteTemporaryFile(path, std::span<const std::string_view>(&content, 1));
}

Result<HeldFile> MakeTemporaryFile(const std::filesystem::path& path) {
    const std::optional<mode_t> permissions = ExistingPermissions(path);
    if (permissions && IsReadOnly(path, *permissions)) {
        return Error{"Cannot write " + PathText(path) + ": the file is read-only"};
    }
    RemoveStaleTemporaryFiles(path.parent_path());
    const std::filesystem::path temporary = TemporaryFileFor(path);
    std::optional<HeldFile> held = MakeHeldFile(temporary);
    if (!held) {
        const int reason = errno;
        if (reason != EEXIST) {
            return Error{"Cannot write " + PathText(path) + ": " + std::strerror(reason)};
        }
        // A stale one that the clean-up left is kept for a pair's journal, and a link is
        // never followed.
        return Error{"Cannot write " + PathText(path) + ": " +
                     WhyNotTaken(temporary).value_or(
                         PathText(temporary) +
                         " is in the way, and it is no file that a write left. Move it "
                         "elsewhere, then try again.")};
    }
    if (permissions && !held->SetPermissions(*permissions)) {
        const std::string reason = std::strerror(errno);
        held->Remove();
        return Error{"Cannot write " + PathText(path) + ": " + reason};
    }
    return std::move(*held);
}

Result<HeldFile> WriteTemporaryFile(const std::filesystem::path& path,
                                    std::span<const std::string_view> pieces) {
    Result<HeldFile> held = MakeTemporaryFile(path);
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

Status WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
    return WriteFileAtomically(path, std::span<const std::string_view>(&content, 1));
}

Status WriteFileAtomically(const std::filesystem::path& path,
                           std::span<const std::string_view> pieces) {
    Result<std::filesystem::path> file = FileToWrite(path);
    if (!file) {
        return Status(Error{file.error()});
    }
    Result<HeldFile> held = WriteTemporaryFile(*file, pieces);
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
