#pragma once
// The one table through which lower folders reach behaviour that lives higher up: what shows
// or redraws a window. The Program installs it once at start and keeps it apart from every
// state that a reset wipes; each service still unbuilt only marks its place. Computations on
// the task store are no services: model/ holds them and they are called directly.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "app/file_names.h"
#include "app/view_keys.h"
#include "base/result.h"

namespace kv {

struct UpwardServices {
    // What lower folders reach above them. The program and the folders that implement these
    // install them; until then each fails loudly with its name.

    // The planning view and task field bar (ui/planning), reached from the task store and the
    // file readers: the task field bar and panel filled with a task's fields, the commands that
    // need an open project enabled or not, the planning rows' titles redrawn.
    std::function<void(int16_t& task)> ShowTaskDetails;
    std::function<void(int16_t& enabled)> UpdateCommandStates;
    std::function<void()> DrawLabelRows;
    // The main window's frame (ui/main): the current view redrawn, and the subproject menus
    // rebuilt.
    std::function<void(FieldBarDuringRedraw fieldBar)> RedrawCurrentView;
    std::function<void()> RefreshSubprojectMenus;
    // The program: the settings file written; the program ended; the default project made in
    // the current subproject, and the windows it places.
    std::function<void()> SaveSettings;
    std::function<void()> ExitProgram;
    std::function<void()> CreateNewProject;
    std::function<void()> PlacePredecessorWindow;
    std::function<void()> PlaceNotesWindow;
    // The PERT view (ui/pert): redrawn from the current map grid; the current subproject's
    // tasks placed right of their predecessors (mode 1) while the option asks for it.
    std::function<void()> RedrawPertChart;
    std::function<void(int16_t mode)> RepositionTasks;
    // The main window's time-line (ui/timesheet): shown for the scale word, its rows rebuilt
    // (-1 after a row insertion, else 0), redrawn whole, its chart drawn from the date.
    std::function<void()> ShowTimeSheetPanel;
    std::function<void(int16_t& inserted)> BuildTimeSheetRows;
    std::function<void()> RefreshTimeSheet;
    std::function<void(double startDate)> DrawTimeSheetChart;

    // The windows not built yet; each only marks its place.

    // The Gantt view: the chart redrawn, its offset after the latest end moved.
    std::function<void()> RedrawGanttChart;
    std::function<void()> ComputeGanttOffset;
    // The in-window time-line's resource-load file rebuilt.
    std::function<void()> ComputeTimeSheetResourceUsage;
    // The summary outline of the time-line: one task per subproject.
    std::function<void(int16_t task)> SyncSubprojectFromSummaryRow;
    std::function<void()> RollUpSubprojectSchedules;
    // The summary window (0 a full refresh, 1 in place).
    std::function<void(int16_t kind)> RefreshSummaryView;
    // The printer dialog of the planning view and the time-lines.
    std::function<void()> OpenPrinterDialog;
    // The summary window with its view of the whole project.
    std::function<void()> ShowSummaryView;
    // In the summary's time-line: the edited title stored for the row's subproject, the
    // schedules rolled up and the row refreshed.
    std::function<void()> StoreSummaryRowTitle;
    // The in-window time-line's own add and delete task commands.
    std::function<void()> AddTaskFromTimeSheet;
    std::function<void()> DeleteTaskFromTimeSheet;
    // The Gantt view (ui/gantt) scrolled to a first time column by the shared horizontal bar.
    std::function<void(int16_t column)> ScrollGanttToColumn;

    UpwardServices();
};

// The installed table; only valid while a Program (or a test's scope) has installed one.
UpwardServices& Upward();

// Installs a table for as long as it lives and puts the previous one back at its end; a test
// installs a copy of Upward() with recording fakes in it.
class UpwardServicesScope {
  public:
    explicit UpwardServicesScope(UpwardServices& services);
    ~UpwardServicesScope();
    UpwardServicesScope(const UpwardServicesScope&) = delete;
    UpwardServicesScope& operator=(const UpwardServicesScope&) = delete;

  private:
    UpwardServices* previous_;
};

}  // namespace kv
