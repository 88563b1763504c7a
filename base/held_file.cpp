#include "base/held_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace kv {

namespace {

// The lock is on the file, so it is ours only while the path still names that file.
bool NamesTheHeldFile(int fd, const std::filesystem::path& path) {
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) != 0 || ::lstat(path.c_str(), &named) != 0) {
        return false;
    }
    return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

int LockOf(int fd, int operation) {
    int locked = 0;
    do {
        locked = ::flock(fd, operation);
    } while (locked != 0 && errno == EINTR);
    return locked;
}

// What a failed open of path found there.
TakenFile NotOpened(const std::filesystem::path& path, int error) {
    if (error == ENOENT || error == ENOTDIR) {
        return {};
    }
    // A link (which the open does not follow), a socket, or something unreadable that no
    // writer of ours makes.
    struct stat status {};
    if (error == ELOOP || error == ENXIO ||
        (::lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))) {
        return {Taking::kNotAFile, std::nullopt, 0};
    }
    return {Taking::kNotOpened, std::nullopt, error};
}

// The regular file at path, open, when `lock` takes it; lock's failure leaves its errno.
TakenFile TakeFile(const std::filesystem::path& path, bool (*lock)(int fd)) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return NotOpened(path, errno);
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return {Taking::kNotAFile, std::nullopt, 0};
    }
    if (!lock(fd)) {
        const Taking outcome =
            LocksAreRefused(errno) ? Taking::kLocksRefused : Taking::kHeldByAnother;
        ::close(fd);
        return {outcome, std::nullopt, 0};
    }
    // Replaced since it was opened: whoever replaced it is at work on it.
    if (!NamesTheHeldFile(fd, path)) {
        ::close(fd);
        return {Taking::kHeldByAnother, std::nullopt, 0};
    }
    return {Taking::kTaken, HeldFile(fd, path), 0};
}

}  // namespace

HeldFile::HeldFile(HeldFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

HeldFile::~HeldFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool HeldFile::Write(std::string_view bytes) const {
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

bool HeldFile::SetPermissions(mode_t permissions) const {
    return ::fchmod(fd_, permissions) == 0;
}

bool HeldFile::Sync() const {
    return ::fsync(fd_) == 0;
}

void HeldFile::StartWriteBack(off_t from) const {
    (void)::sync_file_range(fd_, from, 0, SYNC_FILE_RANGE_WRITE);
}

bool HeldFile::IsAtItsPath() const {
    return NamesTheHeldFile(fd_, path_);
}

bool HeldFile::Remove() const {
    if (!IsAtItsPath()) {
        return true;
    }
    return ::unlink(path_.c_str()) == 0 || errno == ENOENT;
}

MadeFile MakeHeldFile(const std::filesystem::path& path) {
    constexpr mode_t kNewFileMode = 0644;
    // A clean-up elsewhere that took the file in the moment before the lock removed it, so the
    // file is made again.
    constexpr int kTries = 3;
    for (int tried = 0; tried < kTries; ++tried) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              kNewFileMode);
        if (fd < 0) {
            const int error = errno;
            return {error == EEXIST ? Making::kSomethingThere : Making::kFailed, std::nullopt,
                    error};
        }
        // A lock that the file system refuses leaves the file ours all the same: it was made
        // new.
        (void)LockOf(fd, LOCK_EX);
        if (NamesTheHeldFile(fd, path)) {
            return {Making::kMade, HeldFile(fd, path), 0};
        }
        ::close(fd);
    }
    return {Making::kFailed, std::nullopt, EAGAIN};
}

TakenFile TakeUnheldFile(const std::filesystem::path& path) {
    return TakeFile(path, [](int fd) { return LockOf(fd, LOCK_EX | LOCK_NB) == 0; });
}

TakenFile TakeFileUnlocked(const std::filesystem::path& path) {
    return TakeFile(path, [](int) { return true; });
}

bool LocksAreRefused(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
}

}  // namespace kv
