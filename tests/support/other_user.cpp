/*
 * Runs a step in a forked child that has given up root and brings its text back through a pipe.
 * The child's exit status tells a whole answer from a part of one, a thrown exception or a user
 * that could not be changed. What the step changes in memory stays in the child.
 */
#include "tests/support/other_user.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>

#include <gtest/gtest.h>

namespace kv::test {

namespace {

// How the child ended, as its exit status tells the parent.
constexpr int kToldAll = 0;
constexpr int kKeptItsUser = 2;
constexpr int kToldPart = 3;
constexpr int kStepThrew = 4;

}  // namespace

std::filesystem::path FolderAnyUserReaches() {
    return "/tmp";
}

std::string AsAUserOtherThanRoot(const std::function<std::string()>& step) {
    int channel[2];
    if (::pipe(channel) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        constexpr id_t kNobody = 65534;
        // The user goes last: once setuid has given up root, the process may no longer change its
        // groups.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            ::_exit(kKeptItsUser);
        }
        // An exception left out of the child would run the rest of the test binary in it.
        int end = kToldAll;
        std::string told;
        try {
            told = step();
        } catch (const std::exception& e) {
            end = kStepThrew;
            told = e.what();
        } catch (...) {
            end = kStepThrew;
            told = "an exception of an unknown type";
        }
        const bool written =
            ::write(channel[1], told.data(), told.size()) == static_cast<ssize_t>(told.size());
        ::_exit(written ? end : kToldPart);
    }
    ::close(channel[1]);
    // Reads to the end before waitpid: a child with more text than the pipe holds blocks until it
    // is read, and a parent already waiting would wait forever.
    std::string told;
    char buffer[512];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
        told.append(buffer, static_cast<size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kStepThrew) {
        ADD_FAILURE() << "the step threw in the child: " << told;
        return {};
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kToldAll)
        << "the child ended with " << status;
    return told;
}

}  // namespace kv::test
