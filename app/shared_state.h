#pragma once
// The program-wide variables every subsystem shares, under their own names, and the accessor
// through which they are reached. The Program owns one instance and installs it.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/current_task.h"
#include "app/file_names.h"
#include "app/option_state.h"
#include "app/page_setup.h"
#include "app/row_mode.h"
#include "app/view_keys.h"
#include "records/cost_records.h"
#include "records/project_records.h"

namespace kv {

// One task of the planning grid in display order (in memory only).
struct DisplayOrderEntry {
    int16_t Task = 0;
    int16_t Row = 0;
    int16_t Column = 0;
    friend bool operator==(const DisplayOrderEntry&, const DisplayOrderEntry&) = default;
};

struct SharedState {
    // The folder of the program's own files; the Run sets it when it starts.
    std::filesystem::path ProgramFolder;
    // Set by the Run where the folder's file system refuses locks: nothing keeps another
    // program out of the folder.
    bool ProgramFolderUnlocked = false;
    // The user's documents folder, where the file dialogs of a project never saved start.
    std::filesystem::path DocumentsFolder;

    // Program texts and switches
    std::string VersionText;
    std::string VersionSuffix;
    std::string ProductTitle;
    std::string ProductName;
    std::string ProductSubtitle;
    std::string PlatformLine;
    std::string PdfHelpWord;
    int16_t TextTranslationOn = 0;
    int16_t FormTranslationOn = 0;

    // Limits and capacities
    int16_t MaxTasks = 200;
    int16_t MaxRows = 200;
    int16_t MaxColumns = 100;
    int16_t MaxSubprojects = 100;
    int16_t MaxResources = 100;
    int16_t MaxCommonExpenditures = 100;
    int16_t MaxExpendituresPerTask = 100;
    int16_t MaxHistoryEntries = 4;
    int16_t MaxOutlineLevels = 5;
    int16_t ReportNameCapacity = 100;

    // Project, subproject and task state
    int16_t CurrentSubproject = 1;
    int16_t SubprojectCount = 1;
    int16_t ProjectChanged = 0;
    CurrentTaskNumber CurrentTask;
    int16_t SelectedRow = -1;
    int16_t SelectedColumn = -1;
    // The 1-based label row of the selection.
    int16_t SelectedLabelRow = 0;
    int16_t CopyBufferFilled = 0;
    int16_t ResourceCount = 0;
    int16_t CommonExpenditureCount = 0;
    int16_t CurrentPercentComplete = 0;
    int16_t InterlockSourceSubproject = 0;
    int16_t InterlockSourceTask = 0;
    int16_t ExportDialogMode = -1;
    int16_t DurationEditPending = 0;
    int16_t MoveSourceRow = 0;
    // The label row whose header opened the pop-up menu and the row a move goes to; 0 when
    // unset.
    int16_t ClickedLabelRow = 0;
    int16_t MoveTargetRow = 0;
    // -1 while a task is selected, as the last command-state update found.
    int16_t TaskSelected = 0;
    // -1 while the title typed in a row title box drives the row's summary task description.
    int16_t SummaryTaskActive = 0;
    int16_t FileInUseMarkSet = 0;
    // The task whose note F_NOTES shows; 0 for none.
    int16_t NotesTask = 0;
    // The interlock source's description and subproject name as they read when it was chosen.
    std::string InterlockSourceTaskName;
    std::string InterlockSourceSubprojectName;

    // Tables (index ranges as the program uses them; index 0 holds no entry where noted)
    std::vector<SubprojectEntry> SubprojectTable = std::vector<SubprojectEntry>(201);
    std::vector<SummaryRecord> SummaryRecords = std::vector<SummaryRecord>(101);
    // To MaxSubprojects + 1, the roll-up subproject's own entry.
    std::vector<int16_t> SubprojectListPosition = std::vector<int16_t>(102);
    std::vector<int16_t> SubprojectAtPosition = std::vector<int16_t>(102);
    std::vector<int16_t> SubprojectSaveFlags = std::vector<int16_t>(101);
    // Sized to the larger of MaxTasks and MaxSubprojects.
    std::vector<DisplayOrderEntry> TaskDisplayOrder = std::vector<DisplayOrderEntry>(201);
    std::vector<CostItem> ProjectResources = std::vector<CostItem>(102);
    std::vector<CostItem> CommonExpenditures = std::vector<CostItem>(102);
    std::vector<std::string> ReportNameList = std::vector<std::string>(101);
    // The page grid the last page-image filing left for the preview.
    int16_t PreviewPageRows = 1;
    int16_t PreviewPageColumns = 1;
    PageSheetTable PreviewPageSheets;
    int16_t ReportNameCount = 0;

    // Views, windows and panes
    std::string ViewKey{ViewKeys::Entry};
    int16_t StartupComplete = 0;
    int16_t DisplaySizeLevel = 1;
    int16_t WindowsMaximized = 0;
    int16_t VisibleColumns = 20;
    int16_t VisibleRows = 10;
    int16_t GridRowHeight = 350;
    int16_t SplitterOffset = 0;
    int16_t PaneLeft = 0;
    int16_t PaneTopOffset = 0;
    int16_t PaneTop = 1275;
    int16_t OutlinePaneWidth = 1935;
    int16_t GridPaneWidth = 7500;
    int32_t StandardWindowWidth = 9600;
    int32_t StandardWindowHeight = 7000;
    std::string PertFontName;
    int16_t TaskDetailsEnabled = -1;
    int16_t QuietChangeFlag = 0;
    std::string SummaryModeWord = "single";
    int16_t SummaryRowsMode = 0;
    // The subproject selected in the summary while its time-line shows the roll-up subproject.
    int16_t SavedCurrentSubproject = 1;
    int16_t YearsShown = 1;
    int16_t TooltipAnchor = -1;
    // Timer ticks since the tooltip was armed; 10 once the timer has hidden it.
    int16_t TooltipTicks = 0;
    int16_t RowTitleEditing = 0;
    float VScrollOverlayStep = 5;
    float HScrollOverlayStep = 5;
    int16_t VThumbDragging = 0;
    int16_t HThumbDragging = 0;
    float VThumbStartPercent = 10;
    float HThumbStartPercent = 10;
    // Where an overlay thumb was grabbed, in whole twips from its top (left) edge.
    int16_t VThumbGrabOffset = 0;
    int16_t HThumbGrabOffset = 0;
    int16_t CalendarPickerLeft = 0;
    int16_t CalendarPickerTop = 0;
    int16_t TimePickerLeft = 0;
    int16_t TimePickerTop = 0;
    bool CostPanelShown = false;
    // The map (PERT) view: first shown and selected cell, 1-based, and the cells drawn.
    int16_t MapFirstColumn = 1;
    int16_t MapFirstRow = 1;
    int16_t MapSelectedColumn = 1;
    int16_t MapSelectedRow = 1;
    int16_t MapVisibleColumns = 4;
    int16_t MapVisibleRows = 4;
    // The task a mouse drag on the PERT canvas or the planning grid began at; 0 = none.
    int16_t DragSourceTask = 0;
    // A splitter of the main window is held (-1), and where it was grabbed, in twips from its
    // left edge.
    int16_t SplitterDragging = 0;
    int32_t SplitterGrabX = 0;
    // The in-window time-line's metrics, set for each scale with the time-line: time columns,
    // legend width in column units, header rows, rows shown, and its scroll bars' sizes in
    // column and row units.
    float TimeSheetColumns = 0;
    float TimeSheetLegendWidth = 0;
    float TimeSheetHeaderRows = 0;
    float TimeSheetRowsPerScreen = 0;
    float TimeSheetVScrollWidth = 0;
    float TimeSheetHScrollHeight = 0;
    // The days of the three months the quarter scale shows, as the last chart drawn found them.
    int16_t TimeSheetQuarterDayCount = 0;

    // Dialog callers and output targets
    std::string CallingFormName = "F_Main1";
    std::string ResourceDialogCaller = "F_Main1";
    std::string CurrencyDialogCaller = "F_Main1";
    std::string ReportOutputTarget = "file";
    // The printer's font while a text report prints on it, put back when the report ends.
    std::string SavedPrinterFontName;
    float SavedPrinterFontSize = 0;
    // Report lines printed since the last page break.
    int16_t PageLineCount = 0;
    // The text report saved last; the next Save As dialog proposes its name.
    FilePathParts ReportFile;
    std::string ChartPrintTarget = "printer";
    int16_t ChartPrinterListed = 0;
    // -1 asks the running PERT or Gantt print job to stop after its page.
    int16_t ChartPrintCancel = 0;
    // What the PERT and Gantt print jobs draw with; orientation 1 portrait, 2 landscape.
    std::string ChartPrintFontName;
    float ChartPrintFontSize = 8;
    int16_t ChartPrintOrientation = 1;
    int16_t PertPrinterListed = 0;
    std::string LastPrinterName;
    // The page row and column (from 1) of the PERT page being printed, for its caption.
    int16_t PertPageRow = 1;
    int16_t PertPageColumn = 1;

    // Dates, times and run flags
    double ViewStartDate = 0;
    double TimeSheetAnchorDate = 0;
    double ReferenceDate = 0;
    // The start date the summary window's start-date box showed when it opened the picker.
    double ShiftReferenceDate = 0;
    int16_t CancelFlag = 0;
    int16_t ReportGeneratorOpened = 0;
    int16_t ReportGeneratorPrepared = 0;
    int16_t ReportScopeGuard = 0;
    int16_t ReportUpdateHold = 0;
    // -1 while the program itself fills lists whose clicks would otherwise act.
    int16_t ControlUpdateFlag = 0;

    // A change of project data is running; the flag expires five seconds of the monotonic
    // clock after it was set.
    int16_t BusyFlag = 0;
    int64_t BusyStartMs = 0;
    // Long operations running that let window events run; never expires.
    int16_t RunningOperations = 0;

    // Shared variables that get their first values from the new project and the settings
    std::string ProjectName;
    FilePathParts ProjectFile;
    // True from the start and File > New until an open, Save As or an import names the project:
    // it has no file of the user's, whatever its name and folder, so leaving it touches no file's
    // in-use mark and Save asks where to write it.
    bool ProjectUntitled = false;
    double ProjectStartDate = 0;
    double ProjectEndDate = 0;
    int16_t TaskCount = 0;
    int16_t LabelRowCount = 0;
    int16_t UsedColumnCount = 0;
    int16_t FirstVisibleColumn = 0;
    int16_t FirstVisibleRow = 0;
    std::string CommandLineFile;
    std::string StartViewName{ViewKeys::Entry};
    // -1 once the summary view has handed over to a detail view: from then on the detail view
    // shown last is recorded as the start view.
    int16_t StartViewTracking = 0;
    // The main window's saved place in twips; 0 until the settings are read.
    double MainWindowTop = 0;
    int32_t MainWindowLeft = 0;
    RowMode Rows = RowMode::Tasks;
    // SetUpGlobals leaves them: they hold the user's options.
    OptionState Options;
};

// The installed state; only valid while a Program (or a test's scope) has installed one.
SharedState& Shared();

// Installs a state for as long as it lives and puts the previous one back at its end.
class SharedStateScope {
  public:
    explicit SharedStateScope(SharedState& state);
    ~SharedStateScope();
    SharedStateScope(const SharedStateScope&) = delete;
    SharedStateScope& operator=(const SharedStateScope&) = delete;

  private:
    SharedState* previous_;
};

}  // namespace kv
