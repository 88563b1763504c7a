#include "app/run.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/about_box.h"
#include "app/date_calculation_help.h"
#include "app/please_wait.h"
#include "app/splash_window.h"
#include "app/video_tutorials.h"
#include "base/cp1252.h"
#include "base/held_file.h"

namespace kv {

namespace {

constexpr const char* kLockFileName = ".kestrovan.lock";

// The open lock file, and whether the file system let it be locked.
struct FolderLock {
    int file = -1;
    bool locked = false;
};

// The lock lives as long as the open file: the system drops it when the process ends, so a
// crashed run never leaves the folder locked. A lock needs no write permission, so a lock
// file left by another user holds the folder back only while a program runs with it; it is
// opened without waiting, as a pipe put in its place would have it wait for a writer. A link
// in its place is never followed: a dangling one would have the open make a file where it
// points. Where the file system refuses locks, no lock file could keep another run out, so
// the run goes on unlocked rather than not at all.
Result<FolderLock> LockProgramFolder(const std::filesystem::path& folder) {
    std::filesystem::path lockPath = folder / kLockFileName;
    auto refused = [&](const std::string& reason) {
        return Error{"Cannot lock the program folder " + PathText(folder) + ": its lock file " +
                     PathText(lockPath) + " " + reason +
                     ". If no other Kestrovan runs with this folder, remove that file and start "
                     "again."};
    };
    int file =
        ::open(lockPath.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file < 0) {
        const std::string reason = std::strerror(errno);
        struct stat status {};
        if (::lstat(lockPath.c_str(), &status) != 0) {
            return Error{"Cannot lock the program folder " + PathText(folder) + ": " + reason +
                         "."};
        }
        if (S_ISLNK(status.st_mode)) {
            return refused("is a link");
        }
        return refused("cannot be opened (" + reason + ")");
    }
    struct stat status {};
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(file);
        return refused("is not a file");
    }
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        int reason = errno;
        if (LocksAreRefused(reason)) {
            return FolderLock{.file = file, .locked = false};
        }
        ::close(file);
        if (reason == EWOULDBLOCK) {
            return Error{"Kestrovan is already running with this program folder."};
        }
        return refused(std::string("cannot be locked (") + std::strerror(reason) + ")");
    }
    return FolderLock{.file = file, .locked = true};
}

}  // namespace

Result<std::unique_ptr<Run>> Run::Start(RunSetup setup) {
    Result<FolderLock> lock = LockProgramFolder(setup.programFolder);
    if (!lock) {
        return Error{lock.error()};
    }
    return std::unique_ptr<Run>(new Run(std::move(setup), lock->file, lock->locked));
}

Run::Run(RunSetup setup, int lockFile, bool locked)
    : folder_(std::move(setup.programFolder)),
      lockFile_(lockFile),
      clock_(setup.clock ? std::move(setup.clock) : std::make_unique<SystemClock>()),
      windowSystem_(setup.windowSystem ? std::move(setup.windowSystem)
                                       : std::make_unique<HeadlessWindowSystem>(*clock_)),
      platformScope_(windowSystem_->Services()),
      upwardScope_(upward_),
      stateScope_(state_),
      forms_(std::make_unique<FormsRegistry>()),
      formsScope_(*forms_) {
    state_.ProgramFolder = folder_;
    state_.ProgramFolderUnlocked = !locked;
    state_.DocumentsFolder = std::move(setup.documentsFolder);
    InstallSplashWindow();
    InstallAboutBox();
    InstallPleaseWaitBox();
    InstallDateCalculationHelp();
    InstallVideoTutorials();
}

void Run::CloseWindows() {
    forms_.reset();
}

Run::~Run() {
    CloseWindows();
    ::close(lockFile_);
}

}  // namespace kv
