#include "base/atomic_write.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/cp1252.h"
#include "base/whole_file.h"

namespace kv {

namespace {

constexpr mode_t kNewFileMode = 0644;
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

bool IsTemporaryName(std::string_view name) {
    return name.size() > kTemporarySuffix.size() && name.ends_with(kTemporarySuffix);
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

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A writer holds its temporary locked from making it to putting it in place; a kill lets go.
void RemoveIfNoWriterHolds(const std::filesystem::path& temporary) {
    const int fd = ::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(temporary.c_str(), &named) == 0 && SameFile(held, named)) {
        ::unlink(temporary.c_str());
    }
    ::close(fd);
}

// Makes the file new and locked. A clean-up elsewhere that took it in the moment before the
// lock removed it, so the file is made again.
int OpenHeldFile(const std::filesystem::path& path) {
    constexpr int kTries = 3;
    for (int tried = 0; tried < kTries; ++tried) {
        // A stale file (or a link planted in its place) is removed, never written through.
        ::unlink(path.c_str());
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              kNewFileMode);
        if (fd < 0) {
            return fd;
        }
        struct stat held {};
        struct stat named {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &held) == 0 &&
            ::lstat(path.c_str(), &named) == 0 && SameFile(held, named)) {
            return fd;
        }
        ::close(fd);
    }
    errno = EAGAIN;
    return -1;
}

// Renames the temporary file of file, the end of path's links, onto it.
Status PutInPlace(const std::filesystem::path& path, const std::filesystem::path& file) {
    const std::filesystem::path temporary = TemporaryFileFor(file);
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        ::unlink(temporary.c_str());
        return Error{"Cannot replace " + PathText(path) + ": " + reason};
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
    std::filesystem::path temporary = path;
    temporary += kTemporarySuffix;
    return temporary;
}

std::filesystem::path PairJournalFor(const std::filesystem::path& path) {
    std::filesystem::path journal = path;
    journal += kJournalSuffix;
    return journal;
}

void RemoveStaleTemporaryFile(const std::filesystem::path& path) {
    Result<std::filesystem::path> file = FileToWrite(path);
    ::unlink(TemporaryFileFor(file ? *file : path).c_str());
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

HeldTemporaryFile::HeldTemporaryFile(HeldTemporaryFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

HeldTemporaryFile::~HeldTemporaryFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool HeldTemporaryFile::Write(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool HeldTemporaryFile::Sync() const {
    return ::fsync(fd_) == 0;
}

Result<HeldTemporaryFile> WriteTemporaryFile(const std::filesystem::path& path,
                                             std::string_view content) {
    return WriteTemporaryFile(path, std::span<const std::string_view>(&content, 1));
}

Result<HeldTemporaryFile> MakeTemporaryFile(const std::filesystem::path& path) {
    const std::optional<mode_t> permissions = ExistingPermissions(path);
    if (permissions && IsReadOnly(path, *permissions)) {
        return Error{"Cannot write " + PathText(path) + ": the file is read-only"};
    }
    RemoveStaleTemporaryFiles(path.parent_path());
    const std::filesystem::path temporary = TemporaryFileFor(path);
    const int fd = OpenHeldFile(temporary);
    if (fd < 0) {
        return Error{"Cannot write " + PathText(path) + ": " + std::strerror(errno)};
    }
    HeldTemporaryFile held(fd);
    if (permissions && ::fchmod(fd, *permissions) != 0) {
        const std::string reason = std::strerror(errno);
        ::unlink(temporary.c_str());
        return Error{"Cannot write " + PathText(path) + ": " + reason};
    }
    return held;
}

Result<HeldTemporaryFile> WriteTemporaryFile(const std::filesystem::path& path,
                                             std::span<const std::string_view> pieces) {
    Result<HeldTemporaryFile> held = MakeTemporaryFile(path);
    if (!held) {
        return held;
    }
    auto fail = [&] {
        const std::string reason = std::strerror(errno);
        ::unlink(TemporaryFileFor(path).c_str());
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
    Result<HeldTemporaryFile> held = WriteTemporaryFile(*file, pieces);
    if (!held) {
        return Status(Error{held.error()});
    }
    return PutInPlace(path, *file);
}

Status WriteFileAtomically(
    const std::filesystem::path& path,
    const std::function<Status(const std::filesystem::path& temporary)>& write) {
    Result<std::filesystem::path> file = FileToWrite(path);
    if (!file) {
        return Status(Error{file.error()});
    }
    Result<HeldTemporaryFile> held = MakeTemporaryFile(*file);
    if (!held) {
        return Status(Error{held.error()});
    }
    const std::filesystem::path temporary = TemporaryFileFor(*file);
    Status written = write(temporary);
    if (written && !held->Sync()) {
        written = Error{"Cannot write " + PathText(path) + ": " + std::strerror(errno)};
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return written;
    }
    return PutInPlace(path, *file);
}

}  // namespace kv
