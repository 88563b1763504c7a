#pragma once
// The Program makes a run: it takes the program folder for itself, installs the clock and
// the window system, the table of upward services, the shared state and the registry of
// windows, and takes it all down again when it ends. Nothing but main and the tests' fixture makes
// one.
//
// Only one Program may use a program folder at a time, across processes too: it holds a
// lock on a file in the folder for as long as it lives. Programs on different folders can
// run side by side; each installs its own state, so they must end in the reverse order of
// their start.

#include <filesystem>
#include <memory>

#include "app/shared_state.h"
#include "app/upward_services.h"
#include "base/result.h"
#include "files/files_state.h"
#include "forms/registry.h"
#include "model/calendar/calendar_state.h"
#include "model/planning/planning_state.h"
#include "model/schedule/schedule_state.h"
#include "model/tasks/task_store_state.h"
#include "model/tasks/work_files.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/window_system.h"
#include "ui/timeline/timeline_state.h"

namespace kv {

struct ProgramSetup {
    std::filesystem::path programFolder;
    // The system clock when empty.
    std::unique_ptr<Clock> clock;
    // Built on the clock above; the headless window system when empty.
    std::unique_ptr<WindowSystem> windowSystem;
    // Where the file dialogs of a project never saved start; its own folder when empty.
    std::filesystem::path documentsFolder{};
};

class Program {
  public:
    // Fails when the folder cannot be locked, another Program uses it, or the work files
    // cannot be opened in it.
    [[nodiscard]] static Result<std::unique_ptr<Program>> Start(ProgramSetup setup);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }
    Clock& GetClock() { return *clock_; }
    WindowSystem& Windows() { return *windowSystem_; }
    SharedState& State() { return state_; }
    FormsRegistry& Registry() { return *forms_; }
    WorkFiles& Files() { return workFiles_; }

  private:
    Program(ProgramSetup setup, int lockFile);
    // Gives the windows their behaviour; the declarations in forms/ hold none.
    void InstallHandlers();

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
    CalendarState calendar_;
    CalendarStateScope calendarScope_;
    TaskStoreState taskStore_;
    TaskStoreScope taskStoreScope_;
    ScheduleState schedule_;
    ScheduleStateScope scheduleScope_;
    PlanningState planning_;
    PlanningScope planningScope_;
    TimelineState timeline_;
    TimelineScope timelineScope_;
    FilesState files_;
    FilesStateScope filesScope_;
    WorkFiles workFiles_;
    WorkFilesScope workFilesScope_;
    // Destroyed first: the windows and their controls talk to the services above.
    std::unique_ptr<FormsRegistry> forms_;
    FormsScope formsScope_;
};

}  // namespace kv
