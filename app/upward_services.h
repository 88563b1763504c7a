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
#include "base/result.h"

namespace kv {

struct UpwardServices {
    // Fills the task field bar and the task panel with the task's fields.
    std::function<void(int16_t& task)> ShowTaskDetails;
    // Rebuilds the subproject menus of the main windows.
    std::function<void()> RefreshSubprojectMenus;
    // Enables or disables the commands that need an open project.
    std::function<void(int16_t& enabled)> UpdateCommandStates;
    // Writes the settings file.
    std::function<void()> SaveSettings;

    // The planning view.
    std::function<void()> DrawLabelRows;
    std::function<void()> RedrawPlanningGrid;
    std::function<void(int16_t column, int16_t row)> PlaceCellMarker;
    std::function<void(int16_t column, int16_t row)> SelectCell;
    // The PERT view.
    std::function<void()> RedrawPertChart;
    // The timeline window and the in-window time-line.
    std::function<void()> OpenTimelineView;
    std::function<void()> RefreshTimeline;
    std::function<void()> ShowTimeSheetPanel;
    // Rebuilds the in-window time-line's rows (-1 after a row insertion, else 0).
    std::function<void(int16_t& inserted)> BuildTimeSheetRows;
    std::function<void()> RefreshTimeSheet;
    std::function<void()> ComputeTimeSheetResourceUsage;
    // The hint bar of the main window.
    std::function<void(const std::string& text, const std::string& mode)> SetHintBar;
    // The currency menus and money texts: "dollars", "pounds", "euro" or a symbol.
    std::function<void(const std::string& kind)> SetCurrencySymbol;
    // The Task Costs dialog's lists for the current task, before its opener shows it.
    std::function<void()> RefreshResourceLists;
    // The Gantt view.
    std::function<void()> RedrawGanttChart;
    // The summary outline of the time-line: one task per subproject.
    std::function<void(int16_t task)> SyncSubprojectFromSummaryRow;
    std::function<void()> RollUpSubprojectSchedules;
    // The file commands and shut-down.
    std::function<void()> OpenProject;
    std::function<void()> SaveProject;
    std::function<void()> ExitProgram;

    // The calendar window, opened as the working calendar (mode -1) or the date picker (0).
    std::function<void(int16_t mode)> ShowCalendarPicker;
    // The task setter that applies the duration box and reschedules the whole project.
    std::function<void()> SetTaskDuration;
    // The summary window (0 a full refresh, 1 in place) and the timeline window.
    std::function<void(int16_t kind)> RefreshSummaryView;
    std::function<void()> ShowCurrentTaskDuration;
    std::function<void()> EndTimelineUpdate;
    // Redraws the timeline window after a change made elsewhere, keeping its grid cursor.
    std::function<void()> RefreshTimelineInPlace;
    // Moves the timeline grid back to the column its pop-up item saved, and forgets it.
    std::function<void()> RestoreSavedTimelineColumn;
    // The notes buttons of the main and timeline windows: shown and enabled (-1) or not, and
    // the picture of a task without (kind 1) or with (kind 2) a note.
    std::function<void(int16_t enabled, int16_t kind)> SetNotesButtonState;
    // The timeline window: whether it shows its task view (0 until built), the text of a
    // column of its grid's current row, and its layout.
    std::function<int16_t()> IsTimelineTaskViewActive;
    std::function<void(int16_t column, const std::string& text)> SetTimelineTaskCell;
    std::function<void()> ArrangeTimelineWindow;
    // The link manager's link changes.
    std::function<void()> DeleteLink;
    std::function<void()> AddSuccessorLink;
    std::function<void()> AddPredecessorLink;
    // The operations the main window's commands call.
    std::function<void()> NewProject;
    std::function<void()> SaveProjectAs;
    std::function<void()> ExportCsv;
    std::function<void()> ExportMpx;
    std::function<void()> ExportMsProjectCsv;
    std::function<void(int16_t argument)> PreparePertPrinting;
    std::function<void()> OpenPrinterDialog;
    std::function<void(FilePathParts& entry)> OpenHistoryProject;
    std::function<void()> ExitFromDetailView;
    std::function<void()> CopyTask;
    std::function<void()> PasteTask;
    std::function<void(int16_t argument)> AddTaskAtCell;
    std::function<void(int16_t argument)> DeleteTaskAtCell;
    std::function<void(int16_t column)> InsertColumn;
    std::function<void(int16_t column)> RemoveGridColumn;
    std::function<void(int16_t row)> InsertRow;
    std::function<void(int16_t row)> RemoveRow;
    std::function<void(const std::string& modeWord)> SetTimelineRowMode;
    std::function<void()> OpenReportGeneratorFromDetail;
    std::function<void()> AddSubproject;
    std::function<void()> ShowDeleteSubprojectsDialog;
    std::function<void()> NameSubprojects;
    std::function<void()> ImportProjectAsSubprojects;
    std::function<void()> ShowExportSubprojectsDialog;
    std::function<void()> MergeAllSubprojects;
    std::function<void(int16_t subproject)> SwitchToSubproject;
    std::function<void()> SelectInterlockSource;
    std::function<void()> ConnectInterlock;
    // Shows the recovery window F_Recover without waiting for it.
    std::function<void()> ShowRecoveryWindow;
    std::function<void()> SelectRowsToMove;
    std::function<void()> MoveSelectedRows;
    std::function<void()> OpenTaskCosts;
    // Selects a tab of the timeline window's cost panel.
    std::function<void(int16_t tab)> SelectCostPanelTab;
    // The task costs dialog F_TaskResources with this caption, its caller set to the main
    // window, its lists refilled for the current task, shown without waiting for it.
    std::function<void(const std::string& caption)> ShowTaskCostsDialog;
    std::function<void(int16_t keyCode)> CommitDurationEdit;
    std::function<void(int16_t mode)> RepositionTasks;
    std::function<void()> SetAllTasksAsap;
    std::function<void()> SetTaskAsap;
    std::function<void()> SetTaskAlap;
    // The default project in the current subproject, and the windows it places.
    std::function<void()> CreateNewProject;
    // The summary window with its view of the whole project.
    std::function<void()> ShowSummaryView;
    std::function<void()> PlacePredecessorWindow;
    std::function<void()> PlaceNotesWindow;
    // The imports of a comma-separated, MPX or LPI file (mode 0 replaces the open project);
    // the error is the text shown to the user.
    std::function<Status(const std::filesystem::path& path, int16_t mode)> ImportCsvFile;
    std::function<Status(const std::filesystem::path& path, int16_t mode)> ImportMpxFile;
    std::function<Status(const std::filesystem::path& path, int16_t mode)> ImportLpiFile;
    // The Gantt view's chart offset after the latest end moved.
    std::function<void()> ComputeGanttOffset;
    // The timeline window's duration cell editor: hidden and its grid moved to the duration
    // column, its text given (the grid's column remembered); the refused text put back; the
    // grid's column put back and the window refreshed in place.
    std::function<std::string()> BeginTimelineDurationEdit;
    std::function<void(const std::string& text)> ShowTimelineDuration;
    std::function<void()> EndTimelineDurationEdit;
    // Draws the in-window time-line's chart from the date.
    std::function<void(double startDate)> DrawTimeSheetChart;
    // Makes the first task a predecessor of the second, with its checks and messages, then
    // reschedules and redraws.
    std::function<void(int16_t predecessor, int16_t task)> AddPredecessor;
    // The trimmed text of a column of the timeline grid's current row, read without firing
    // the grid's own handlers.
    std::function<std::string(int16_t column)> TimelineTaskCell;
    // In the summary's time-line: the edited title stored for the row's subproject, the
    // schedules rolled up and the row refreshed.
    std::function<void()> StoreSummaryRowTitle;
    // The in-window time-line's own add and delete task commands.
    std::function<void()> AddTaskFromTimeSheet;
    std::function<void()> DeleteTaskFromTimeSheet;
    // The summary view's import of a file as one more subproject, and its export of the
    // selected subproject as a project file of its own.
    std::function<void()> ImportProjectAsSubproject;
    std::function<void()> ExportSubprojectAsProject;
    // The timeline window for the current subproject, its task mode, and the scale word taken
    // from the main window's checked scale item.
    std::function<void()> ShowTimelineWindow;
    std::function<void()> SetTimelineModeTasks;
    std::function<void()> SetScaleWordFromMenus;
    // The Gantt view: its first shown time column, first shown row and marked row back to 1,
    // its row order, its row marker and its scroll bars.
    std::function<void()> ResetGanttPosition;
    std::function<void()> BuildGanttRowOrder;
    std::function<void()> PositionGanttRowMarker;
    std::function<void()> UpdateGanttScrollbars;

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
