#include "program/program.h"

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
#include "program/main_window_bindings.h"
#include "program/new_project.h"
#include "program/save_settings.h"
#include "program/shut_down.h"
#include "program/timeline_window_menus.h"
#include "ui/calendar/calendar_dialog.h"
#include "ui/calendar/time_picker.h"
#include "ui/costs/currency_symbol.h"
#include "ui/costs/project_resources_dialog.h"
#include "ui/costs/task_costs_dialog.h"
#include "ui/dialogs/link_manager.h"
#include "ui/dialogs/link_repair.h"
#include "ui/dialogs/notes_dialog.h"
#include "ui/dialogs/predecessor_warning.h"
#include "ui/dialogs/recovery_help.h"
#include "ui/main/file_commands.h"
#include "ui/main/main_window_services.h"
#include "ui/main/subproject_menus.h"
#include "ui/planning/asap_commands.h"
#include "ui/planning/board_painter.h"
#include "ui/planning/cell_selection.h"
#include "ui/planning/command_states.h"
#include "ui/planning/hint_bar.h"
#include "ui/planning/link_changes.h"
#include "ui/planning/planning_services.h"
#include "ui/planning/row_column_buttons.h"
#include "ui/planning/row_header.h"
#include "ui/planning/row_range_commands.h"
#include "ui/planning/rows_columns.h"
#include "ui/planning/task_cell_commands.h"
#include "ui/planning/task_copy_paste.h"
#include "ui/planning/task_details.h"
#include "ui/planning/task_field_bar.h"
#include "ui/planning/task_field_commits.h"
#include "ui/subprojects/export_dialog.h"
#include "ui/subprojects/import_subprojects.h"
#include "ui/subprojects/interlocks.h"
#include "ui/subprojects/merge_subprojects.h"
#include "ui/subprojects/subproject_adding.h"
#include "ui/subprojects/subproject_names.h"
#include "ui/subprojects/subproject_switching.h"
#include "ui/subprojects/template_menu.h"
#include "ui/timeline/timeline_services.h"
#include "ui/timeline/timeline_window_events.h"

namespace kv {

namespace {

constexpr const char* kLockFileName = ".kestrovan.lock";

// The lock lives as long as the open file: the system drops it when the process ends, so a
// crashed run never leaves the folder locked. A lock needs no write permission, so a lock
// file left by another user holds the folder back only while a program runs with it; it is
// opened without waiting, as a pipe put in its place would have it wait for a writer.
Result<int> LockProgramFolder(const std::filesystem::path& folder) {
    std::filesystem::path lockPath = folder / kLockFileName;
    auto refused = [&](const std::string& reason) {
        return Error{"Cannot lock the program folder " + folder.string() + ": its lock file " +
                     lockPath.string() + " " + reason +
                     ". If no other Kestrovan runs with this folder, remove that file and start "
                     "again."};
    };
    int file = ::open(lockPath.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (file < 0) {
        const std::string reason = std::strerror(errno);
        struct stat status {};
        if (::lstat(lockPath.c_str(), &status) != 0) {
            return Error{"Cannot lock the program folder " + folder.string() + ": " + reason + "."};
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
        ::close(file);
        if (reason == EWOULDBLOCK) {
            return Error{"Kestrovan is already running with this program folder."};
        }
        return refused(std::string("cannot be locked (") + std::strerror(reason) + ")");
    }
    return file;
}

}  // namespace

Result<std::unique_ptr<Program>> Program::Start(ProgramSetup setup) {
    Result<int> lock = LockProgramFolder(setup.programFolder);
    if (!lock) {
        return Error{lock.error()};
    }
    std::unique_ptr<Program> program(new Program(std::move(setup), *lock));
    if (Status opened = program->workFiles_.Open(program->folder_); !opened) {
        return Error{opened.error()};
    }
    return program;
}

Program::Program(ProgramSetup setup, int lockFile)
    : folder_(std::move(setup.programFolder)),
      lockFile_(lockFile),
      clock_(setup.clock ? std::move(setup.clock) : std::make_unique<SystemClock>()),
      windowSystem_(setup.windowSystem ? std::move(setup.windowSystem)
                                       : std::make_unique<HeadlessWindowSystem>(*clock_)),
      platformScope_(windowSystem_->Services()),
      upwardScope_(upward_),
      stateScope_(state_),
      calendarScope_(calendar_),
      taskStoreScope_(taskStore_),
      scheduleScope_(schedule_),
      planningScope_(planning_),
      timelineScope_(timeline_),
      filesScope_(files_),
      workFilesScope_(workFiles_),
      forms_(std::make_unique<FormsRegistry>()),
      formsScope_(*forms_) {
    state_.ProgramFolder = folder_;
    InstallHandlers();
}

void Program::InstallHandlers() {
    InstallSplashWindow();
    InstallAboutBox();
    InstallPleaseWaitBox();
    InstallDateCalculationHelp();
    InstallVideoTutorials();
    // The main window's Load sets controls of the calendar window, which loads it.
    InstallCalendarWindowHandlers();
    InstallTimePickerHandlers();
    InstallMainWindowBindings();
    // Start-up loads the timeline window while it reads the settings.
    InstallTimelineWindowEvents();
    InstallTaskCostsDialogHandlers();
    InstallProjectResourcesDialogHandlers();
    InstallCurrencyHandlers();
    InstallNotesDialogHandlers();
    InstallLinkManagerHandlers();
    InstallTaskFieldBarHandlers();
    InstallPlanningServices(upward_);
    InstallMainWindowServices(upward_);
    InstallCalendarServices(upward_);
    InstallTimelineServices(upward_);
    upward_.SaveSettings = SaveSettings;
    upward_.ExitProgram = ExitProgram;
    upward_.CreateNewProject = CreateNewProject;
    upward_.PlacePredecessorWindow = PlacePredecessorWindow;
    upward_.PlaceNotesWindow = PlaceNotesWindow;
    InstallRowColumnButtonHandlers();
    InstallOutlineNumberHandlers();
    InstallExportDialogHandlers();
    InstallTemplateMenuHandlers();
    InstallSubprojectNameHandlers();
    InstallTimelineWindowMenus();
    InstallLinkRepairHandlers();
    InstallPredecessorWarningHandlers();
    InstallRecoveryHelpHandlers();
}

Program::~Program() {
    forms_.reset();
    // The work files hold only this run's copy of the project; the project file keeps it.
    workFiles_.CloseAndDelete();
    ::close(lockFile_);
}

}  // namespace kv
