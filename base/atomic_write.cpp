#include "base/atomic_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace kv {

Status WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::path temporary = path;
    temporary += ".kvtmp";
    auto fail = [&](const char* what) {
        std::string reason = std::strerror(errno);
        ::unlink(temporary.c_str());
        return Status(Error{std::string(what) + " " + path.string() + ": " + reason});
    };
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Status(Error{"Cannot write " + path.string() + ": " + std::strerror(errno)});
    }
    size_t done = 0;
    while (done < content.size()) {
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ::close(fd);
            return fail("Cannot write");
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        ::close(fd);
        return fail("Cannot write");
    }
    if (::close(fd) != 0) {
        return fail("Cannot write");
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        return fail("Cannot replace");
    }
    return Status::Ok();
}

}  // namespace kv
