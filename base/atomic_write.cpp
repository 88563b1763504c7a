#include "base/atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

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

}  // namespace

std::filesystem::path TemporaryFileFor(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".kvtmp";
    return temporary;
}

void RemoveStaleTemporaryFile(const std::filesystem::path& path) {
    ::unlink(TemporaryFileFor(path).c_str());
}

Status WriteTemporaryFile(const std::filesystem::path& path, std::string_view content) {
    const std::optional<mode_t> permissions = ExistingPermissions(path);
    if (permissions && IsReadOnly(path, *permissions)) {
        return Status(Error{"Cannot write " + path.string() + ": the file is read-only"});
    }
    const std::filesystem::path temporary = TemporaryFileFor(path);
    // A stale temporary (or a link planted in its place) is removed, never written through.
    RemoveStaleTemporaryFile(path);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    kNewFileMode);
    if (fd < 0) {
        return Status(Error{"Cannot write " + path.string() + ": " + std::strerror(errno)});
    }
    auto fail = [&](const char* what) {
        std::string reason = std::strerror(errno);
        if (fd >= 0) {
            ::close(fd);
        }
        ::unlink(temporary.c_str());
        return Status(Error{std::string(what) + " " + path.string() + ": " + reason});
    };
    if (permissions && ::fchmod(fd, *permissions) != 0) {
        return fail("Cannot write");
    }
    size_t done = 0;
    while (done < content.size()) {
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fail("Cannot write");
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        return fail("Cannot write");
    }
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) {
        return fail("Cannot write");
    }
    return Status::Ok();
}

Status WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
    if (Status written = WriteTemporaryFile(path, content); !written) {
        return written;
    }
    if (::rename(TemporaryFileFor(path).c_str(), path.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        RemoveStaleTemporaryFile(path);
        return Status(Error{"Cannot replace " + path.string() + ": " + reason});
    }
    return Status::Ok();
}

}  // namespace kv
