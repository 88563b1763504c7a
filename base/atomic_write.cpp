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

// Links are followed this far before their chain counts as a circle, as the system does.
constexpr int kMostLinksFollowed = 40;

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
            return Error{"Cannot write " + path.string() + ": it is a link to " + file.string() +
                         ", which does not exist"};
        }
        if (!S_ISLNK(status.st_mode)) {
            if (file != path && !S_ISREG(status.st_mode)) {
                return Error{"Cannot write " + path.string() + ": it is a link to " +
                             file.string() + ", which is not a file"};
            }
            return file;
        }
        std::error_code ec;
        std::filesystem::path named = std::filesystem::read_symlink(file, ec);
        if (ec || followed == kMostLinksFollowed) {
            return Error{"Cannot write " + path.string() + ": its link cannot be followed"};
        }
        file = file.parent_path() / named;
    }
}

std::filesystem::path TemporaryFileFor(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".kvtmp";
    return temporary;
}

void RemoveStaleTemporaryFile(const std::filesystem::path& path) {
    Result<std::filesystem::path> file = FileToWrite(path);
    ::unlink(TemporaryFileFor(file ? *file : path).c_str());
}

Status WriteTemporaryFile(const std::filesystem::path& path, std::string_view content) {
    return WriteTemporaryFile(path, std::span<const std::string_view>(&content, 1));
}

Status WriteTemporaryFile(const std::filesystem::path& path,
                          std::span<const std::string_view> pieces) {
    const std::optional<mode_t> permissions = ExistingPermissions(path);
    if (permissions && IsReadOnly(path, *permissions)) {
        return Status(Error{"Cannot write " + path.string() + ": the file is read-only"});
    }
    const std::filesystem::path temporary = TemporaryFileFor(path);
    // A stale temporary (or a link planted in its place) is removed, never written through.
    ::unlink(temporary.c_str());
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
    for (const std::string_view content : pieces) {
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
    return WriteFileAtomically(path, std::span<const std::string_view>(&content, 1));
}

Status WriteFileAtomically(const std::filesystem::path& path,
                           std::span<const std::string_view> pieces) {
    Result<std::filesystem::path> file = FileToWrite(path);
    if (!file) {
        return Status(Error{file.error()});
    }
    if (Status written = WriteTemporaryFile(*file, pieces); !written) {
        return written;
    }
    const std::filesystem::path temporary = TemporaryFileFor(*file);
    if (::rename(temporary.c_str(), file->c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        ::unlink(temporary.c_str());
        return Status(Error{"Cannot replace " + path.string() + ": " + reason});
    }
    return Status::Ok();
}

}  // namespace kv
