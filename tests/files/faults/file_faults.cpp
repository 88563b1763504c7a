/*
 * Injects faults into file system calls so that tests can stop, fail or pause code at a chosen
 * step. The `__wrap_` functions stand in for the system calls through the linker's `--wrap`
 * option, and `__real_` reaches the originals. Most wrappers ask NextStep what to do, and it
 * counts steps and decides from the one plan that Plan() holds for the process. Tests arm that
 * plan through a scoped ArmedFilePlan, often in a forked child, so that a kill ends the child and
 * leaves the test running.
 */
#include "tests/files/faults/file_faults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <filesystem>
#include <optional>
#include <string>

namespace kv::test {

FilePlan& Plan() {
    static FilePlan plan;
    return plan;
}

// Replaces the whole plan, step count included, so plans do not nest: arming a second one drops
// the first, and the end of either clears both.
ArmedFilePlan::ArmedFilePlan(FilePlan plan) {
    Plan() = plan;
    Plan().armed = true;
}

ArmedFilePlan::~ArmedFilePlan() {
    Plan() = FilePlan{};
}

// Returns how many steps the operation took, counted from the first one. If the operation never
// reaches `step`, whilePaused does not run and the result is just the count.
long StepsPausedAt(long step, const std::function<void()>& whilePaused,
                   const std::function<void()>& operation, bool locksRefused) {
    FilePlan plan;
    plan.locksRefused = locksRefused;
    plan.pauseAtStep = step;
    plan.whilePaused = whilePaused;
    ArmedFilePlan armed(plan);
    operation();
    return Plan().steps;
}

// Returns the child's exit code, or -1 if the fork failed or a signal ended the child. Exit codes
// run from 0 to 255, so -1 cannot be mistaken for one. The child leaves through _exit, which skips
// the exit handlers and stdio buffers it inherited.
int ExitOfWorkInAChild(const std::function<void()>& work) {
    const pid_t child = ::fork();
    if (child == -1) {
        return -1;
    }
    if (child == 0) {
        work();
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

int ExitOfWorkKilledAtStep(long step, const std::function<void()>& work) {
    return ExitOfWorkInAChild([&] {
        // Armed after the fork, so the parent's own plan and step count stay as they were.
        ArmedFilePlan plan(KillAtStep(step));
        work();
    });
}

ChildPausedAtStep::ChildPausedAtStep(long step, const std::function<void()>& work) {
    int toParent[2];
    int toChild[2];
    if (::pipe(toParent) != 0 || ::pipe(toChild) != 0) {
        return;
    }
    child_ = ::fork();
    // Each side must close the pipe ends it does not use. If the child kept the write end of
    // toChild, its read would never see the end of the pipe when Go closes the parent's end.
    if (child_ == 0) {
        ::close(toParent[0]);
        ::close(toChild[1]);
        FilePlan plan;
        // Arming replaces the plan inherited from the parent, so a refusal of locks set there has
        // to be carried over.
        plan.locksRefused = Plan().locksRefused;
        plan.pauseAtStep = step;
        plan.whilePaused = [&] {
            char signal = 'p';
            (void)::write(toParent[1], &signal, 1);
            (void)::read(toChild[0], &signal, 1);
        };
        ArmedFilePlan armed(plan);
        work();
        ::_exit(0);
    }
    ::close(toParent[1]);
    ::close(toChild[0]);
    toChild_ = toChild[1];
    char signal = 0;
    // Nothing to read: the child ended without reaching the step.
    paused_ = child_ > 0 && ::read(toParent[0], &signal, 1) == 1;
    ::close(toParent[0]);
}

ChildPausedAtStep::~ChildPausedAtStep() {
    (void)Go();
}

// Closing the pipe ends the child's blocking read, and the child runs on from its pause. The
// result is kept, so the destructor can call this again without closing or waiting twice.
int ChildPausedAtStep::Go() {
    if (exit_) {
        return *exit_;
    }
    ::close(toChild_);
    int status = 0;
    exit_ = child_ > 0 && ::waitpid(child_, &status, 0) == child_ && WIFEXITED(status)
                ? WEXITSTATUS(status)
                : -1;
    return *exit_;
}

namespace {

enum class Outcome { kRun, kKill, kFail };

// call: the kind of call and the file it names, if it names one.
Outcome NextStep(const std::optional<std::string>& call = std::nullopt) {
    FilePlan& plan = Plan();
    if (!plan.armed) {
        return Outcome::kRun;
    }
    if (plan.killed) {
        return Outcome::kFail;
    }
    // Steps count from 0: the first call after arming is step 0. Calls after a kept-process kill
    // return above and are not counted.
    const long step = plan.steps++;
    // Without the check on `call`, an unnamed call would equal an empty failingCall and fail every
    // time.
    if (call && plan.failingCall == call) {
        return Outcome::kFail;
    }
    if (plan.pauseAtStep == step && plan.whilePaused) {
        // Disarmed so that file calls made by whilePaused are neither counted nor failed.
        plan.armed = false;
        plan.whilePaused();
        plan.armed = true;
    }
    if (plan.killAtStep == step) {
        return Outcome::kKill;
    }
    if (plan.failAtStep == step) {
        // From here on the same kind of call on the same file fails at any step, while other calls
        // go through.
        if (plan.failureStays && call) {
            plan.failingCall = call;
        }
        return Outcome::kFail;
    }
    return Outcome::kRun;
}

// Ends the process, or marks it killed for the steps after.
void Kill() {
    if (!Plan().killKeepsProcess) {
        ::_exit(kKilledExitCode);
    }
    Plan().killed = true;
}

// A failed step sets errno as the system would and returns -1.
template <class Call>
auto Step(Call call, const std::optional<std::string>& named = std::nullopt) -> decltype(call()) {
    switch (NextStep(named)) {
        case Outcome::kKill:
            Kill();
            // Reached only if the plan keeps the process; the killed call then fails without
            // having run.
            [[fallthrough]];
        case Outcome::kFail:
            errno = EIO;
            return -1;
        case Outcome::kRun:
            break;
    }
    return call();
}

}  // namespace

}  // namespace kv::test

using kv::test::Kill;
using kv::test::NextStep;
using kv::test::Outcome;
using kv::test::Plan;
using kv::test::Step;

extern "C" {

int __real_open(const char* path, int flags, ...);
ssize_t __real_write(int fd, const void* data, size_t size);
int __real_close(int fd);
int __real_fchmod(int fd, mode_t mode);
int __real_rename(const char* from, const char* to);
int __real_unlink(const char* path);
int __real_flock(int fd, int operation);

int __wrap_open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, unsigned));
        va_end(arguments);
    }
    const int descriptor = Step([&] { return __real_open(path, flags, mode); },
                                "open " + std::to_string(flags) + " " + path);
    const std::optional<std::string>& noRoomFor = Plan().noRoomFor;
    // Matches the start of the file name alone: "log" matches "/d/log.1" but not "/log/x".
    if (descriptor >= 0 && Plan().armed && noRoomFor &&
        std::filesystem::path(path).filename().string().starts_with(*noRoomFor)) {
        Plan().descriptorsWithoutRoom.insert(descriptor);
    }
    return descriptor;
}

ssize_t __wrap_write(int fd, const void* data, size_t size) {
    switch (NextStep()) {
        // A kill in mid-write leaves a torn write: of 9 bytes, the first 4 are passed on.
        case Outcome::kKill:
            (void)__real_write(fd, data, size / 2);
            Kill();
            [[fallthrough]];
        case Outcome::kFail:
            errno = EIO;
            return -1;
        case Outcome::kRun:
            break;
    }
    if (Plan().armed && Plan().descriptorsWithoutRoom.contains(fd)) {
        errno = ENOSPC;
        return -1;
    }
    std::optional<size_t>& free = Plan().freeBytes;
    if (Plan().armed && free) {
        if (*free == 0) {
            errno = ENOSPC;
            return -1;
        }
        // Gives a short write before the disk is full. With 10 bytes free, a write of 8 leaves 2,
        // the next write of 8 is cut to 2, and the one after fails with ENOSPC.
        size = std::min(size, *free);
        *free -= size;
    }
    return __real_write(fd, data, size);
}

// A step like any other, but it leaves the disk alone: a test here can kill the process, not
// the machine, so a real sync shows it nothing and would take most of its time. A descriptor
// that is not open still fails.
int __wrap_fsync(int fd) {
    return Step([&] { return ::fcntl(fd, F_GETFD) == -1 ? -1 : 0; });
}
// A failed close still frees the descriptor, as on Linux.
int __wrap_close(int fd) {
    // The system reuses descriptor numbers, so a stale entry would deny room to an unrelated file
    // opened later.
    Plan().descriptorsWithoutRoom.erase(fd);
    switch (NextStep()) {
        case Outcome::kKill:
            Kill();
            [[fallthrough]];
        case Outcome::kFail:
            (void)__real_close(fd);
            errno = EIO;
            return -1;
        case Outcome::kRun:
            break;
    }
    return __real_close(fd);
}
int __wrap_fchmod(int fd, mode_t mode) {
    return Step([&] { return __real_fchmod(fd, mode); });
}
int __wrap_rename(const char* from, const char* to) {
    return Step([&] { return __real_rename(from, to); }, std::string("rename ") + from);
}
int __wrap_unlink(const char* path) {
    return Step([&] { return __real_unlink(path); }, std::string("unlink ") + path);
}
int __wrap_flock(int fd, int operation) {
    // Not a step: locks do not move the count, and the refusal holds even while a pause has the
    // plan disarmed.
    if (Plan().locksRefused) {
        errno = ENOLCK;
        return -1;
    }
    return __real_flock(fd, operation);
}

}  // extern "C"
