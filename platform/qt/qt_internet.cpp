/*
 * Tells whether a web page's host accepts a TCP connection, and hands pages to the desktop's
 * browser. For a probe the page's address is cut down to a host and a port, which a detached
 * thread looks up and tries to connect to, while the caller waits on a future with a deadline. No
 * byte is sent or read, so an answer of true says that the host listens, not that the page exists.
 */
#include "platform/qt/qt_internet.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QUrl>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>

namespace kv {

namespace {

constexpr int kConnectTimeoutMs = 3000;

struct HostAndPort {
    std::string host;
    std::string port;
};

// The port is the one written after the host, else 443 for https and 80 otherwise. The path goes
// before the colon is searched for, so a colon in it is not taken for a port: "host:81/a:b" gives
// "host" and "81".
HostAndPort HostOf(std::string_view url) {
    std::string port = "80";
    if (const size_t scheme = url.find("://"); scheme != std::string_view::npos) {
        if (url.substr(0, scheme) == "https") {
            port = "443";
        }
        url.remove_prefix(scheme + 3);
    }
    url = url.substr(0, url.find_first_of("/?#"));
    if (const size_t colon = url.rfind(':'); colon != std::string_view::npos) {
        port = std::string(url.substr(colon + 1));
        url = url.substr(0, colon);
    }
    return {std::string(url), port};
}

// Tries the addresses of the lookup in turn until one connects. The timeout holds for each address
// on its own; the wait in CanReach bounds the whole.
bool ConnectsWithin(const HostAndPort& target, int timeoutMs) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (target.host.empty() ||
        ::getaddrinfo(target.host.c_str(), target.port.c_str(), &hints, &found) != 0) {
        return false;
    }
    bool connected = false;
    for (addrinfo* address = found; address != nullptr && !connected; address = address->ai_next) {
        const int socket =
            ::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                     address->ai_protocol);
        if (socket < 0) {
            continue;
        }
        if (::connect(socket, address->ai_addr, address->ai_addrlen) == 0) {
            connected = true;
        } else {
            // The socket does not block, so a connection under way ends in poll. A refused one
            // wakes poll as well, and only SO_ERROR tells the two apart.
            pollfd waiting{socket, POLLOUT, 0};
            int error = 0;
            socklen_t length = sizeof error;
            connected = ::poll(&waiting, 1, timeoutMs) == 1 &&
                        ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) == 0 &&
                        error == 0;
        }
        ::close(socket);
    }
    ::freeaddrinfo(found);
    return connected;
}

}  // namespace

bool QtInternet::CanReach(std::string_view url) {
    // The name lookup cannot be given a timeout, so the whole probe runs aside and the window
    // waits for it only so long; a late answer is dropped with its thread.
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> reached = answer->get_future();
    std::thread([target = HostOf(url), answer] {
        answer->set_value(ConnectsWithin(target, kConnectTimeoutMs));
    }).detach();
    // The half second on top lets a connection that used its full 3000 ms still report, so the
    // window waits 3500 ms at most.
    return reached.wait_for(std::chrono::milliseconds(kConnectTimeoutMs + 500)) ==
               std::future_status::ready &&
           reached.get();
}

void QtInternet::OpenInBrowser(std::string_view url) {
    QDesktopServices::openUrl(
        QUrl(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size()))));
}

}  // namespace kv
