/*
 * Binds the main window's menu items and the rows' pop-up menu to their commands, one Bind for
 * each item. Most commands go straight to an operation elsewhere; the small functions here first
 * put into shared state what that operation works from, such as the calling form, the row to move
 * or the row mode. Commands read the selection when they are clicked, not when they are bound. The
 * tool strip reaches some of these commands too, by calling the functions declared in the header
 * or by running a menu item's onClick.
 */
#include "program/main_window_menus.h"

#include "app/about_box.h"
#include "app/help_notes.h"
#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/video_tutorials.h"
#include "app/view_keys.h"
#include "base/cp1252.h"
#include "files/files_state.h"
#include "forms/f_main1.h"
#include "model/planning/planning_state.h"
#include "platform/platform.h"
#include "program/menu_binding.h"
#include "ui/dialogs/recovery_help.h"
#include "ui/main/export_commands.h"
#include "ui/main/file_commands.h"
#include "ui/main/view_switching.h"
#include "ui/pert/chart_print_preparation.h"
#include "ui/planning/row_header.h"
#include "ui/planning/row_range_commands.h"
#include "ui/planning/rows_columns.h"
#include "ui/planning/task_cell_commands.h"
#include "ui/planning/task_copy_paste.h"
#include "ui/printing/printer_dialog.h"
#include "ui/report_generator/report_window.h"
#include "ui/reports/reports_handlers.h"
#include "ui/subprojects/export_dialog.h"
#include "ui/subprojects/import_subprojects.h"
#include "ui/subprojects/interlocks.h"
#include "ui/subprojects/merge_subprojects.h"
#include "ui/subprojects/subproject_adding.h"
#include "ui/subprojects/subproject_names.h"
#include "ui/subprojects/subproject_switching.h"
#include "ui/timeline/timeline_modes.h"
#include "ui/timeline/timeline_opening.h"

namespace kv {

namespace {

// A non-empty PdfHelpWord ends the command with a note; the contents are opened only when it is
// empty.
void HelpContents() {
    if (!Shared().PdfHelpWord.empty()) {
        ShowHelpFileNote("Help");
        return;
    }
    Shared().CallingFormName = "F_Main1";
    ShowHelpContents();
}

// The main window is disabled before the recovery window shows, so it takes no input in between;
// it is still disabled on return unless the recovery window has enabled it.
void OpenRecoveryWindow() {
    F_MAIN1().SetEnabled(false);
    ShowRecoveryWindow();
    DoEvents();
}

void About() {
    Shared().CallingFormName = "F_Main1";
    ShowAbout();
}

// Accepts rows 2 up to LabelRowCount. With 20 rows, 1 and 21 each get their own message and 2 to
// 20 go on to SelectRowsToMove, which takes no argument and so depends on shared state.
void SelectPopupRowsToMove() {
    SharedState& shared = Shared();
    shared.MoveSourceRow = shared.ClickedLabelRow;
    if (shared.ClickedLabelRow <= 1) {
        ShowMessage("Cannot Move First Row In Project", 1, "Note");
    } else if (shared.ClickedLabelRow > shared.LabelRowCount) {
        ShowMessage("Selcted row must lie within existing range.", 1, "Note");
    } else {
        SelectRowsToMove();
    }
}

// Zero stands for no selection in the source row and at both ends of the range. The redraw comes
// last so that it runs on the cleared values.
void DeselectRows() {
    SharedState& shared = Shared();
    shared.MoveSourceRow = 0;
    Planning().MoveRangeStart = 0;
    Planning().MoveRangeEnd = 0;
    DrawLabelRows();
}

// The second half of a move: the source was set by an earlier command, and the target must be
// stored before MoveSelectedRows, which is given no row.
void MoveSelectedRowsHere() {
    Shared().MoveTargetRow = Shared().ClickedLabelRow;
    MoveSelectedRows();
}

void InstallFileMenu(F_MAIN1Form& main) {
    Bind(main.m1_New, NewProject);
    Bind(main.M1_Open, OpenFromMainWindow);
    Bind(main.M1_SaveAs, SaveProjectAs);
    Bind(main.m1_Export, [] { ExportCsv(); });
    Bind(main.m1_ExportMSProjectMPX, [] { ExportMpx(); });
    Bind(main.m1_ExportMSProject, [] { ExportMsProjectCsv(); });
    Bind(main.M1_PrintPrinter, PrintCurrentView);
    MenuItem* history[] = {&main.m1_History1, &main.m1_History2, &main.m1_History3,
                           &main.m1_History4};
    // The array counts from 0 and the entries from 1, so entry 1 goes to history[0]. The lambda
    // captures the entry by value, because the loop variable is gone by the time of a click.
    for (int16_t entry = 1; entry <= 4; ++entry) {
        Bind(*history[entry - 1], [entry] { OpenRecentProject(entry); });
    }
    Bind(main.m1_Exit2, ExitFromDetailView);
}

void InstallEditMenu(F_MAIN1Form& main) {
    Bind(main.m1_CopyTask, CopyTask);
    Bind(main.m1_PasteTask, PasteTask);
    Bind(main.M1_AddTask, [] { AddTaskAtCell(0); });
    Bind(main.M1_DeleteTask, [] { DeleteTaskAtCell(0); });
    // The column is read at the click, and both column commands pass the one after SelectedColumn:
    // with 3 selected they pass 4. The cast is needed because adding 1 widens the sum to int. The
    // row commands below pass their row unchanged.
    Bind(main.mAddColumn, [] { InsertColumn(static_cast<int16_t>(Shared().SelectedColumn + 1)); });
    Bind(main.mDeleteColumn,
         [] { RemoveGridColumn(static_cast<int16_t>(Shared().SelectedColumn + 1)); });
    Bind(main.mAddRow, [] { InsertRow(Shared().SelectedLabelRow); });
    Bind(main.mDeleteRow, [] { RemoveRow(Shared().SelectedLabelRow); });
}

void InstallViewMenu(F_MAIN1Form& main) {
    Bind(main.m1_TimeSheetTasks, [] { ShowTimeLineMode(RowMode::Tasks); });
    Bind(main.m1_TimeSheetResources, [] { ShowTimeLineMode(RowMode::Resources); });
    Bind(main.m1_TimeSheetResourcesByTask, [] { ShowTimeLineMode(RowMode::ResourcesByTask); });
    Bind(main.m1_Entry, [] { ShowEntryView(-1); });
    Bind(main.m1_Pert, ShowPertView);
}

void InstallProjectMenus(F_MAIN1Form& main) {
    Bind(main.m1_ReportGenerator, OpenReportGeneratorFromDetail);
    Bind(main.m1_ProjectDataReport, OpenProjectDataReport);
    Bind(main.m1_ExpenseReport, OpenExpenseReport);
    Bind(main.m1_CostSummary, OpenCostSummary);
    Bind(main.m1_EarnedValueReport, OpenEarnedValueReport);
    Bind(main.m1_ExpendituresSummary, OpenExpendituresSummary);
    Bind(main.m1_add_window, AddSubproject);
    Bind(main.m1_DeleteSubproject, ShowDeleteSubprojectsDialog);
    Bind(main.m1_Name_Windows, NameSubprojects);
    Bind(main.m1_ImportProject, ImportProjectAsSubprojects);
    Bind(main.m1_ExportSubProjects, ShowExportSubprojectsDialog);
    Bind(main.m1_MergeSubprojects, MergeAllSubprojects);
    MenuItem* windows[] = {&main.m1_Window1, &main.m1_Window2, &main.m1_Window3, &main.m1_Window4,
                           &main.m1_Window5};
    // Subprojects count from 1 and the array from 0, so subproject 5 belongs to windows[4]. Adding
    // an item means changing both the array and the loop's limit.
    for (int16_t subproject = 1; subproject <= 5; ++subproject) {
        Bind(*windows[subproject - 1], [subproject] { SwitchToSubproject(subproject); });
    }
    Bind(main.m1_Select_Interlock, SelectInterlockSource);
    Bind(main.m1_Connect_Interlock, ConnectInterlock);
}

void InstallHelpMenu(F_MAIN1Form& main) {
    Bind(main.m1_Contents, HelpContents);
    Bind(main.m1_VideoTutorials, ShowVideoTutorials);
    Bind(main.m1_QuickStart, [] { ShowHelpTopic("QUICK_START"); });
    Bind(main.m1_faq, [] { ShowHelpTopic("FAQ"); });
    Bind(main.m1_DataRecovery, OpenRecoveryWindow);
    Bind(main.M1_About, About);
}

}  // namespace

void OpenFromMainWindow() {
    OpenProject();
}

// Chooses by the view key: the charts each have their own preparation, while the entry view and
// the time sheets share the printer dialog. A key that matches no branch prints nothing and shows
// no message.
void PrintCurrentView() {
    const std::string& key = Shared().ViewKey;
    if (key == ViewKeys::Pert) {
        PreparePertPrinting();
    } else if (key == ViewKeys::Gantt) {
        PrepareGanttPrinting();
    } else if (key == ViewKeys::Entry || IsTimeSheetView()) {
        OpenPrinterDialog();
    }
}

// The row mode is stored and the scale word set before a view opens, so that the view comes up in
// the requested mode. Any SummaryModeWord other than "summary" opens the timeline view; "summary"
// shows the time sheet instead.
void ShowTimeLineMode(RowMode mode) {
    SharedState& shared = Shared();
    shared.Rows = mode;
    SetTimelineRowMode(mode);
    SetScaleWordFromMenus();
    if (shared.SummaryModeWord != "summary") {
        OpenTimelineView();
    } else {
        ShowTimeSheetView();
    }
}

void OpenRecentProject(int16_t entry) {
    // RecentProjects is indexed by the entry number itself, unlike the menu array, so entry 1 is
    // element 1. This is a reference: a folder filled in below stays in the list for later use. An
    // entry outside the list is not checked for.
    FilePathParts& project = Files().RecentProjects[static_cast<size_t>(entry)];
    if (project.Folder.empty()) {
        // An entry without a folder is taken to lie in the program folder. The slash is added
        // here, so the stored folder ends with one.
        project.Folder = PathTextFromUtf8(Shared().ProgramFolder.string()) + "/";
    }
    OpenHistoryProject(project);
}

// Bind replaces an item's onClick, so an item bound twice keeps only the later command. M1_Save is
// not bound here; InstallMainWindowBindings does that itself, just before it calls this.
void InstallMenuCommands() {
    F_MAIN1Form& main = Forms().Instance<F_MAIN1Form>();
    InstallFileMenu(main);
    InstallEditMenu(main);
    InstallViewMenu(main);
    InstallProjectMenus(main);
    InstallHelpMenu(main);
    Bind(main.m1_PopUp1Select, SelectPopupRowsToMove);
    Bind(main.m1_Popup1Deselect, DeselectRows);
    Bind(main.m1_Popup1MoveSelectedToHere, MoveSelectedRowsHere);
}

}  // namespace kv
