#pragma once
// A fault-injecting file layer for tests linked with --wrap of open, write, fsync, close,
// fchmod, rename, unlink and flock: while armed, every such call but flock is a step; the
// planned step ends the process as a kill would, or fails, once or for good; writes past the
// planned free space, or to a file the disk has no room for, fail as on a full disk. Disarmed,
// every call goes straight through, but fsync never reaches the disk. A plan may refuse every lock,
// armed or not, as some file systems do.

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace kv::test {

// The exit status of a process that the plan killed.
inline constexpr int kKilledExitCode = 77;

struct FilePlan {
    bool armed = false;
    long steps = 0;                  // calls made while armed
    std::optional<long> killAtStep;  // this call exits the process (a write writes half)
    std::optional<long> failAtStep;  // this call fails with EIO
    // A failed call that names a file (open, rename, unlink) fails at every later call of its
    // kind that names it so (an open with the same flags), as on a damaged disk, not only once.
    bool failureStays = false;
    std::optional<std::string> failingCall;
    std::optional<size_t> freeBytes;  // what writes may still add, then ENOSPC
    // Writes to a file opened under a name that starts so fail with ENOSPC: a disk that has room
    // for every other file but not for that one (the largest of a program's files, say).
    std::optional<std::string> noRoomFor;
    std::set<int> descriptorsWithoutRoom;
    // The kill leaves the process running, for a caller that cannot fork for every kill: the
    // killing call and every later one change no file and fail (a close still frees its
    // descriptor, as the system does at a kill). Sound where nothing after the kill changes a
    // file but through these calls, as in our save and rotation.
    bool killKeepsProcess = false;
    bool killed = false;  // a kill that kept the process has happened
    // Before this call the process stands still while whilePaused runs, disarmed: another
    // program's work on the same files, say.
    std::optional<long> pauseAtStep;
    std::function<void()> whilePaused;
    // Every flock fails with ENOLCK, in child processes too.
    bool locksRefused = false;
};

FilePlan& Plan();

inline FilePlan KillAtStep(long step) {
    FilePlan plan;
    plan.killAtStep = step;
    return plan;
}
inline FilePlan FailAtStep(long step) {
    FilePlan plan;
    plan.failAtStep = step;
    return plan;
}
inline FilePlan FailForGoodAtStep(long step) {
    FilePlan plan = FailAtStep(step);
    plan.failureStays = true;
    return plan;
}
inline FilePlan DiskWithFreeBytes(size_t bytes) {
    FilePlan plan;
    plan.freeBytes = bytes;
    return plan;
}

// Arms the plan for its lifetime and disarms it after.
class ArmedFilePlan {
  public:
    explicit ArmedFilePlan(FilePlan plan);
    ~ArmedFilePlan();
    ArmedFilePlan(const ArmedFilePlan&) = delete;
    ArmedFilePlan& operator=(const ArmedFilePlan&) = delete;
};

// Runs operation armed to stand still before the step while whilePaused runs, disarmed, and
// gives the number of steps the operation made: a loop over the steps ends past them.
long StepsPausedAt(long step, const std::function<void()>& whilePaused,
                   const std::function<void()>& operation, bool locksRefused = false);

// Runs work in a child process, which has a copy of this one's state and works on the same
// files, and gives the child's exit status: 0 when work ran to its end, -1 for a child that
// could not be made or did not exit.
int ExitOfWorkInAChild(const std::function<void()>& work);

// Runs work in a child process armed to be killed at the step and gives the child's exit
// status: kKilledExitCode when the kill came, else as ExitOfWorkInAChild.
int ExitOfWorkKilledAtStep(long step, const std::function<void()>& work);

// Another program: a child process that runs work until the step, where it stands still until
// Go; the parent goes on meanwhile. Made, it has paused or ended.
class ChildPausedAtStep {
  public:
    ChildPausedAtStep(long step, const std::function<void()>& work);
    ~ChildPausedAtStep();
    ChildPausedAtStep(const ChildPausedAtStep&) = delete;
    ChildPausedAtStep& operator=(const ChildPausedAtStep&) = delete;

    // False when the work ended before the step.
    bool Paused() const { return paused_; }
    // Lets the child go on and gives its exit status as ExitOfWorkInAChild does.
    int Go();

  private:
    pid_t child_ = -1;
    int toChild_ = -1;
    bool paused_ = false;
    std::optional<int> exit_;
};

}  // namespace kv::test
