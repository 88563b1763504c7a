#pragma once
// The one table through which lower folders reach behaviour that lives higher up: what shows
// or redraws a window. The Program installs it once at start and keeps it apart from every
// state that a reset wipes; each service still unbuilt only marks its place. Computations on
// the task store are no services: model/ holds them and they are called directly.

#include <cstdint>
#include <functional>
#include <string>

#include "app/file_names.h"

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

    // The planning view. The cell queries answer neutrally (no task, one column) until built.
    std::function<void()> BuildLabelRowControls;
    std::function<void()> DrawLabelRows;
    std::function<void()> RedrawPlanningGrid;
    std::function<void(int16_t column, int16_t row)> PlaceCellMarker;
    std::function<int16_t()> MaxTaskColumn;
    std::function<void()> UpdateTaskButtons;
    std::function<int16_t(int16_t row, int16_t column)> FindTaskAtCell;
    std::function<int16_t(int16_t row, int16_t column)> TaskAtCell;
    std::function<void(int16_t rows, int16_t columns)> BuildCellTaskMatrix;
    std::function<void(int16_t column, int16_t row)> SelectCell;
    std::function<void(int32_t style)> UpdateTaskStyleMenus;
    std::function<void(int32_t style)> SetTaskStyle;
    // The PERT view.
    std::function<void()> BuildMapGrid;
    std::function<void()> RedrawPertChart;
    // The timeline window and the in-window time-line.
    std::function<void()> OpenTimelineView;
    std::function<void()> ShowTimeSheetPanel;
    std::function<void()> RefreshTimeSheet;
    std::function<void()> ComputeTimeSheetResourceUsage;
    // The hint bar of the main window.
    std::function<void(const std::string& text, const std::string& mode)> SetHintBar;
    // The currency menus and money texts: "dollars", "pounds", "euro" or a symbol.
    std::function<void(const std::string& kind)> SetCurrencySymbol;
    // The file commands and shut-down.
    std::function<void()> OpenProject;
    std::function<void()> SaveProject;
    std::function<void()> ExitProgram;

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
    std::function<void(int16_t fullLayout)> ShowCalendarPicker;
    std::function<void()> OpenTaskNotes;
    std::function<void()> OpenTaskLinks;
    std::function<void()> OpenTaskCosts;
    // Selects a tab of the timeline window's cost panel.
    std::function<void(int16_t tab)> SelectCostPanelTab;
    std::function<std::string(int16_t task)> GetOutlineNumber;
    // The task costs dialog F_TaskResources with this caption, its caller set to the main
    // window, its lists refilled for the current task, shown without waiting for it.
    std::function<void(const std::string& caption)> ShowTaskCostsDialog;
    std::function<void(int16_t keyCode)> CommitDurationEdit;
    std::function<void(int16_t mode)> RepositionTasks;
    std::function<void()> SetAllTasksAsap;
    std::function<void()> SetTaskAsap;
    std::function<void()> SetTaskAlap;
    std::function<void()> SetTaskDuration;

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
