/*
 * Starts and ends a run that holds its program folder exclusively. Start takes the lock before it
 * builds a Program, so a refused run creates neither window system nor forms. The locked
 * descriptor then belongs to the Program, whose destructor closes it.
 */
#include "app/startup/program.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kv {

namespace {

constexpr const char* kLockFileName = ".kestrovan.lock";

// The lock lives as long as the open file: the system drops it when the process ends, so a
// crashed run never leaves the folder locked.
Result<int> LockProgramFolder(const std::filesystem::path& folder) {
    std::filesystem::path lockPath = folder / kLockFileName;
    // O_CLOEXEC keeps a program started by exec from inheriting the descriptor and holding the
    // lock beyond this run.
    int file = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) {
        return Error{"Cannot lock the program folder " + folder.string() + ": " +
                     std::strerror(errno) + "."};
    }
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of stalling
    // start-up.
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may overwrite errno.
        int reason = errno;
        ::close(file);
        if (reason == EWOULDBLOCK) {
            return Error{"Kestrovan is already running with this program folder."};
        }
        return Error{"Cannot lock the program folder " + folder.string() + ": " +
                     std::strerror(reason) + "."};
    }
    return file;
}

}  // namespace

Result<std::unique_ptr<Program>> Program::Start(ProgramSetup setup) {
    Result<int> lock = LockProgramFolder(setup.programFolder);
    if (!lock) {
        return Error{lock.error()};
    }
    return std::unique_ptr<Program>(new Program(std::move(setup), *lock));
}

// The default window system takes the clock by reference and the scopes use members set up before
// them, so the members must be declared in this order.
Program::Program(ProgramSetup setup, int lockFile)
    : folder_(std::move(setup.programFolder)),
      lockFile_(lockFile),
      clock_(setup.clock ? std::move(setup.clock) : std::make_unique<SystemClock>()),
      windowSystem_(setup.windowSystem ? std::move(setup.windowSystem)
                                       : std::make_unique<HeadlessWindowSystem>(*clock_)),
      platformScope_(windowSystem_->Services()),
      stateScope_(state_),
      forms_(std::make_unique<FormsRegistry>()),
      formsScope_(*forms_) {}

Program::~Program() {
    // Members are destroyed only after this body, so the forms go while the platform and shared
    // state are still installed.
    forms_.reset();
    ::close(lockFile_);
}

}  // namespace kv
