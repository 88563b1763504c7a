#include "base/atomic_write.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/cp1252.h"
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

constexpr std::string_view kTemporarySuffix = ".kvtmp";
constexpr std::string_view kJournalSuffix = ".kvpair";
constexpr size_t kMarkDigits = 8;

// The name of the temporary of a file named name: name, eight hexadecimal digits made from it
// (FNV-1a) and ".kvtmp". A name that merely ends like ours does not carry the mark of the name
// before it.
std::string TemporaryName(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    char mark[kMarkDigits + 1];
    std::snprintf(mark, sizeof mark, "%08x", static_cast<unsigned>(hash));
    return std::string(name) + "." + mark + std::string(kTemporarySuffix);
}

bool IsTemporaryName(std::string_view name) {
    const size_t ending = 1 + kMarkDigits + kTemporarySuffix.size();
    return name.size() > ending && name == TemporaryName(name.substr(0, name.size() - ending));
}

bool IsPairJournal(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    return name.size() > kJournalSuffix.size() && name.ends_with(kJournalSuffix);
}

// A pair saved through a link into another folder has its journal beside the file the link
// names, and its other temporary may be beside the link.
bool NamesAPairWithAJournal(const std::filesystem::path& link) {
    const Result<std::filesystem::path> file = FileToWrite(link);
    return file && !NothingAtPath(PairJournalFor(*file));
}

void RemoveIfNoWriterHolds(const std::filesystem::path& temporary) {
    if (const std::optional<HeldFile> stale = TakeUnheldFile(temporary)) {
        stale->Remove();
    }
}

// What stands at the name of a temporary of ours and cannot be taken is another writer's while
// it is a file.
bool AWriterHolds(const std::filesystem::path& temporary) {
    struct stat status {};
    return ::lstat(temporary.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           !TakeUnheldFile(temporary);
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
    return path.parent_path() / TemporaryName(path.filename().string());
}

std::filesystem::path PairJournalFor(const std::filesystem::path& path) {
    std::filesystem::path journal = path;
    journal += kJournalSuffix;
    return journal;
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

void RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::directory_iterator entry(folder.empty() ? "." : folder, error);
    std::vector<std::filesystem::path> temporaries;
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::filesystem::path& path = entry->path();
        if (IsPairJournal(path) || (entry->is_symlink(error) && NamesAPairWithAJournal(path))) {
            return;
        }
        if (IsTemporaryName(path.filename().string())) {
            temporaries.push_back(path);
        }
    }
    // A folder not read to its end may hold a journal.
    if (error) {
        return;
    }
    for (const std::filesystem::path& temporary : temporaries) {
        RemoveIfNoWriterHolds(temporary);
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
                     (AWriterHolds(temporary) ? std::string("another program is writing it")
                                              : PathText(temporary) + " is in the way")};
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
