/*
 * Gives the shared state its starting values: texts, limits, view measures, dates and tables.
 * Limits are set ahead of the tables sized from them, and the pane measures ahead of the main
 * window's first use, because the window is laid out from them. Assigning a table drops whatever
 * it held. The shared state, the forms and the platform's clock must be installed before the call.
 */
#include "app/set_up_globals.h"

#include <algorithm>

#include "app/busy.h"
#include "app/file_names.h"
#include "app/program_files.h"
#include "app/shared_state.h"
#include "app/subproject_order.h"
#include "app/text_translation.h"
#include "app/view_keys.h"
#include "base/day_number.h"
#include "forms/f_main1.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace kv {

namespace {

constexpr int kSaturday = 7;
constexpr int kSunday = 1;

// The time-lines open on a working week: a weekend day moves on to the Monday.
double ViewStartFor(int32_t today) {
    int32_t start = today;
    if (WeekdayOfDayNumber(start) == kSaturday) {
        start += 2;
    }
    // A Saturday has already become a Monday by now, so this test moves on only a date that was a
    // Sunday to begin with.
    if (WeekdayOfDayNumber(start) == kSunday) {
        start += 1;
    }
    return start;
}

}  // namespace

void SetUpGlobals() {
    SharedState& s = Shared();
    s.VersionText = "7.4";
    s.VersionSuffix = "t";
    s.PdfHelpWord = FileExists(ProgramFile("Help.PDF")) ? "vista" : "";
    // Flags of this kind hold -1 for on and 0 for off. Form translation starts out the same as
    // text translation.
    s.TextTranslationOn = TranslationFilesPresent() ? -1 : 0;
    s.FormTranslationOn = s.TextTranslationOn;

    s.SummaryModeWord = "single";
    s.ProductTitle = "Kestrovan Project Management Software";
    s.ProductName = "Kestrovan";
    s.ProductSubtitle = "Project Management Software";
    s.PlatformLine = "for Linux";
    s.MaxHistoryEntries = 4;
    s.MaxTasks = 200;

    s.PaneTop = 1275;
    s.PaneLeft = 0;
    s.OutlinePaneWidth = 1935;
    s.PaneTopOffset = 0;
    s.GridPaneWidth = 7500;

    // The first use of the main window loads it: its load event runs here.
    F_MAIN1Form& main = F_MAIN1();
    main.StatusBar1.SetHeight(300);
    // Both pictures are 1935 + 7500 = 9435 wide and stand one above the other. Picture8 keeps its
    // height and Picture2 gets the rest down to PaneTop, so a Picture8 of 300 would leave it 1275
    // - 300 = 975; Picture8 must stay lower than PaneTop.
    main.Picture8.Move(s.PaneLeft, s.PaneTopOffset, s.OutlinePaneWidth + s.GridPaneWidth,
                       main.Picture8.Height());
    main.Picture2.Move(s.PaneLeft, s.PaneTopOffset + main.Picture8.Height(),
                       s.OutlinePaneWidth + s.GridPaneWidth, s.PaneTop - main.Picture8.Height());

    s.ViewKey = ViewKeys::Entry;
    s.StandardWindowHeight = 7000;
    s.StandardWindowWidth = 9600;
    s.DisplaySizeLevel = 1;
    s.MaxRows = 200;
    s.MaxColumns = 100;
    s.GridRowHeight = 350;
    s.VisibleColumns = 20;
    s.VisibleRows = 10;
    s.RowTitleEditing = 0;
    s.StartupComplete = 0;
    s.ReportNameCapacity = 100;
    // One entry more than ReportNameCapacity, so that index 100 exists as well.
    s.ReportNameList.assign(101, std::string());

    s.SelectedRow = -1;
    s.SelectedColumn = -1;
    s.CurrentTask.Set(-1, CurrentTaskKey{});
    s.ReportOutputTarget = "file";
    s.ChartPrinterListed = 0;
    s.PertPrinterListed = 0;
    s.ChartPrintTarget = "printer";

    ClearBusy();

    s.MaxOutlineLevels = 5;
    s.CallingFormName = "F_Main1";
    s.ResourceDialogCaller = "F_Main1";
    s.CurrencyDialogCaller = "F_Main1";
    s.SummaryTaskActive = 0;

    const int32_t today = DayOfDateValue(Platform().clock->Today());
    // On a weekend the view opens later than today: for a Saturday with day number n the view and
    // the time sheet's anchor start at n + 2, while ReferenceDate stays at n.
    s.ViewStartDate = ViewStartFor(today);
    s.ReferenceDate = today;
    s.TimeSheetAnchorDate = s.ViewStartDate;

    s.VScrollOverlayStep = 5;
    s.HScrollOverlayStep = 5;
    s.VThumbDragging = 0;
    s.HThumbDragging = 0;
    s.VThumbStartPercent = 10;
    s.HThumbStartPercent = 10;
    s.VThumbGrabOffset = 0;
    s.HThumbGrabOffset = 0;
    s.ReportGeneratorOpened = 0;
    s.TooltipAnchor = -1;
    s.SplitterOffset = 0;
    s.CalendarPickerLeft = 0;
    s.CalendarPickerTop = 0;
    s.TimePickerLeft = 0;
    s.TimePickerTop = 0;
    s.SummaryRowsMode = 0;
    s.ReportGeneratorPrepared = 0;
    s.YearsShown = 1;
    s.ReportScopeGuard = 0;
    // The Cancel button of the please-wait box sets this to -1.
    s.CancelFlag = 0;
    s.WindowsMaximized = 0;
    s.MoveSourceRow = 0;
    s.PertFontName.clear();
    s.FileInUseMarkSet = 0;

    s.ResourceCount = 0;
    s.MaxResources = 100;
    // 102 entries, indexes 0 to 101: one index beyond MaxResources itself.
    s.ProjectResources.assign(s.MaxResources + 2, CostItem{});
    s.CommonExpenditureCount = 0;
    s.MaxCommonExpenditures = 100;
    s.MaxExpendituresPerTask = 100;
    s.CommonExpenditures.assign(s.MaxCommonExpenditures + 2, CostItem{});

    s.ProjectChanged = 0;
    s.CopyBufferFilled = 0;
    s.QuietChangeFlag = 0;

    s.MaxSubprojects = 100;
    // One entry beyond the last subproject: the roll-up subproject lists itself there.
    s.SubprojectListPosition.assign(s.MaxSubprojects + 2, 0);
    s.SubprojectAtPosition.assign(s.MaxSubprojects + 2, 0);
    ResetSubprojectOrder();
    // Fresh records are blank already, the current subproject's title and comments included.
    s.SummaryRecords.assign(s.MaxSubprojects + 1, SummaryRecord{});

    // The larger of the two limits sizes the list, so an index up to either one fits: max(200,
    // 100) + 1 = 201 entries.
    s.TaskDisplayOrder.assign(std::max(s.MaxTasks, s.MaxSubprojects) + 1, DisplayOrderEntry{});
    s.CurrentSubproject = 1;
    s.SubprojectCount = 1;
    // This size is fixed and does not follow a change of MaxSubprojects.
    s.SubprojectTable.assign(201, SubprojectEntry{});
    s.InterlockSourceSubproject = 0;
    s.InterlockSourceTask = 0;
    // Entries 1 to 100 start on; entry 0 is then switched off.
    s.SubprojectSaveFlags.assign(s.MaxSubprojects + 1, -1);
    s.SubprojectSaveFlags[0] = 0;

    s.ExportDialogMode = -1;
    s.CurrentPercentComplete = 0;
    s.TaskDetailsEnabled = -1;
    s.DurationEditPending = 0;
    s.LastPrinterName.clear();
    s.PreviewPageSheets = {};
    s.CostPanelShown = false;
}

}  // namespace kv
