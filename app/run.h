#pragma once
// A run as far as app/ reaches: it takes the program folder for itself, installs the clock and
// the window system, the table of upward services, the shared state, the registry of windows
// and the behaviour of app's own windows, and takes it all down again when it ends. The
// Program builds the states and windows of the folders above on one; a test of a lower folder
// builds on one only as far as its folder goes.
//
// Only one run may use a program folder at a time, across processes too: it holds a lock on a
// file in the folder for as long as it lives. Where the folder's file system refuses locks, a
// run starts all the same and its state says so (ProgramFolderUnlocked): nothing keeps a
// second run out there. Runs on different folders can go side by side; each installs its own
// state, so they must end in the reverse order of their start.

#include <filesystem>
#include <memory>

#include "app/shared_state.h"
#include "app/upward_services.h"
#include "base/result.h"
#include "forms/registry.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/window_system.h"

namespace kv {

struct RunSetup {
    std::filesystem::path programFolder;
    // The system clock when empty.
    std::unique_ptr<Clock> clock;
    // Built on the clock above; the headless window system when empty.
    std::unique_ptr<WindowSystem> windowSystem;
    // Where the file dialogs of a project never saved start; its own folder when empty.
    std::filesystem::path documentsFolder{};
};

class Run {
  public:
    // Fails when the folder's lock file cannot be opened or locked, or another run uses it; a
    // file system that refuses locks is no failure.
    [[nodiscard]] static Result<std::unique_ptr<Run>> Start(RunSetup setup);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }
    Clock& GetClock() { return *clock_; }
    WindowSystem& Windows() { return *windowSystem_; }
    SharedState& State() { return state_; }
    FormsRegistry& Registry() { return *forms_; }
    // The table the folders above install their services in.
    UpwardServices& Services() { return upward_; }

    // Takes the windows down ahead of the run, while the states that their controls may reach
    // on the way out still live.
    void CloseWindows();

  private:
    Run(RunSetup setup, int lockFile, bool locked);

    std::filesystem::path folder_;
    int lockFile_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<WindowSystem> windowSystem_;
    PlatformScope platformScope_;
    // Installed once for the whole run; no state's reset touches it.
    UpwardServices upward_;
    UpwardServicesScope upwardScope_;
    SharedState state_;
    SharedStateScope stateScope_;
    // Destroyed first: the windows and their controls talk to the services above.
    std::unique_ptr<FormsRegistry> forms_;
    FormsScope formsScope_;
};

}  // namespace kv
