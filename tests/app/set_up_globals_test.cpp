/*
 * Checks the state that SetUpGlobals leaves behind: start-up values, rebuilt tables, dates taken
 * from the clock, translation switches taken from files in the program folder, and the layout of
 * the main window. The tests first put other values into the shared state, so that a field the
 * function fails to reset shows up. Values that come from settings or the open project are the
 * exception and must survive the call.
 */
#include "app/set_up_globals.h"
#include "app/view_keys.h"

#include <gtest/gtest.h>

#include <iterator>

#include "base/day_number.h"
#include "forms/f_main1.h"
#include "platform/keys.h"
#include "tests/app/app_test.h"
#include "tests/support/current_task_for_test.h"

namespace kv {
namespace {

class SetUpGlobalsTest : public test::AppTest {};

TEST_F(SetUpGlobalsTest, GivesTheStartUpValues) {
    SharedState& s = State();
    // From here to the call, fields get values other than their start-up ones; without that, a
    // missed reset could pass unnoticed.
    MakeTaskCurrentForTest(s, 7);
    s.ViewKey = ViewKeys::Pert;
    s.ProjectChanged = -1;
    s.CancelFlag = -1;
    s.BusyFlag = -1;
    s.CallingFormName = "F_Summary";
    s.SubprojectCount = 4;
    s.CurrentSubproject = 3;
    s.DisplaySizeLevel = 6;
    s.PertFontName = "Arial";
    s.CostPanelShown = true;
    SetUpGlobals();

    EXPECT_EQ(s.VersionText, "7.4");
    EXPECT_EQ(s.VersionSuffix, "t");
    EXPECT_EQ(s.ProductTitle, "Kestrovan Project Management Software");
    EXPECT_EQ(s.ProductName, "Kestrovan");
    EXPECT_EQ(s.ProductSubtitle, "Project Management Software");
    EXPECT_EQ(s.PlatformLine, "for Linux");
    EXPECT_EQ(s.PdfHelpWord, "");
    EXPECT_EQ(s.TextTranslationOn, 0);
    EXPECT_EQ(s.FormTranslationOn, 0);
    // -1 stands for no current task, row or column; subprojects count from 1 instead.
    EXPECT_EQ(s.CurrentTask, -1);
    EXPECT_EQ(s.SelectedRow, -1);
    EXPECT_EQ(s.SelectedColumn, -1);
    EXPECT_EQ(s.ViewKey, ViewKeys::Entry);
    EXPECT_EQ(s.ProjectChanged, 0);
    EXPECT_EQ(s.CancelFlag, 0);
    EXPECT_EQ(s.BusyFlag, 0);
    EXPECT_EQ(s.CallingFormName, "F_Main1");
    EXPECT_EQ(s.ResourceDialogCaller, "F_Main1");
    EXPECT_EQ(s.CurrentSubproject, 1);
    EXPECT_EQ(s.SubprojectCount, 1);
    EXPECT_EQ(s.DisplaySizeLevel, 1);
    EXPECT_EQ(s.PertFontName, "");
    EXPECT_FALSE(s.CostPanelShown);
    EXPECT_EQ(s.ExportDialogMode, -1);
    EXPECT_EQ(s.TaskDetailsEnabled, -1);
    EXPECT_EQ(s.TooltipAnchor, -1);
    EXPECT_EQ(s.SummaryModeWord, "single");
    EXPECT_EQ(s.ReportOutputTarget, "file");
    EXPECT_EQ(s.ChartPrintTarget, "printer");
    EXPECT_EQ(s.GridRowHeight, 350);
    EXPECT_EQ(s.VisibleColumns, 20);
    EXPECT_EQ(s.VisibleRows, 10);
    EXPECT_EQ(s.PaneTop, 1275);
    EXPECT_EQ(s.OutlinePaneWidth, 1935);
    EXPECT_EQ(s.GridPaneWidth, 7500);
    EXPECT_EQ(s.StandardWindowWidth, 9600);
    EXPECT_EQ(s.StandardWindowHeight, 7000);
    EXPECT_EQ(s.YearsShown, 1);
    EXPECT_EQ(s.VScrollOverlayStep, 5);
    EXPECT_EQ(s.HThumbStartPercent, 10);
}

TEST_F(SetUpGlobalsTest, PutsEveryFlagLimitAndCounterBack) {
    // Pointers to members let one loop dirty and check many fields; the fields that are strings
    // cannot go in this table and are handled one by one below.
    struct Row {
        int16_t SharedState::*member;
        int16_t startUp;
    };
    const Row rows[] = {
        {&SharedState::MaxTasks, 200},
        {&SharedState::MaxRows, 200},
        {&SharedState::MaxColumns, 100},
        {&SharedState::MaxSubprojects, 100},
        {&SharedState::MaxResources, 100},
        {&SharedState::MaxCommonExpenditures, 100},
        {&SharedState::MaxExpendituresPerTask, 100},
        {&SharedState::MaxHistoryEntries, 4},
        {&SharedState::MaxOutlineLevels, 5},
        {&SharedState::ReportNameCapacity, 100},
        {&SharedState::CopyBufferFilled, 0},
        {&SharedState::CommonExpenditureCount, 0},
        {&SharedState::CurrentPercentComplete, 0},
        {&SharedState::InterlockSourceSubproject, 0},
        {&SharedState::InterlockSourceTask, 0},
        {&SharedState::DurationEditPending, 0},
        {&SharedState::MoveSourceRow, 0},
        {&SharedState::SummaryTaskActive, 0},
        {&SharedState::FileInUseMarkSet, 0},
        {&SharedState::StartupComplete, 0},
        {&SharedState::WindowsMaximized, 0},
        {&SharedState::SplitterOffset, 0},
        {&SharedState::PaneLeft, 0},
        {&SharedState::PaneTopOffset, 0},
        {&SharedState::QuietChangeFlag, 0},
        {&SharedState::SummaryRowsMode, 0},
        {&SharedState::RowTitleEditing, 0},
        {&SharedState::VThumbDragging, 0},
        {&SharedState::HThumbDragging, 0},
        {&SharedState::CalendarPickerLeft, 0},
        {&SharedState::CalendarPickerTop, 0},
        {&SharedState::TimePickerLeft, 0},
        {&SharedState::TimePickerTop, 0},
        {&SharedState::ChartPrinterListed, 0},
        {&SharedState::PertPrinterListed, 0},
        {&SharedState::ReportGeneratorOpened, 0},
        {&SharedState::ReportGeneratorPrepared, 0},
        {&SharedState::ReportScopeGuard, 0},
    };
    SharedState& s = State();
    for (const Row& row : rows) {
        // 77 is not the start-up value of a row in the table, so a field left alone fails the
        // check.
        s.*row.member = 77;
    }
    s.StandardWindowWidth = 77;
    s.CurrencyDialogCaller = "F_Timeline2";
    s.LastPrinterName = "Office";
    s.HScrollOverlayStep = 1;
    s.VThumbStartPercent = 1;
    SetUpGlobals();

    for (size_t i = 0; i < std::size(rows); ++i) {
        // A member pointer has no printable name, so the row index tells which field failed.
        EXPECT_EQ(s.*rows[i].member, rows[i].startUp) << "row " << i;
    }
    EXPECT_EQ(s.StandardWindowWidth, 9600);
    EXPECT_EQ(s.CurrencyDialogCaller, "F_Main1");
    EXPECT_EQ(s.LastPrinterName, "");
    EXPECT_EQ(s.HScrollOverlayStep, 5);
    EXPECT_EQ(s.VThumbStartPercent, 10);
}

TEST_F(SetUpGlobalsTest, RecreatesEveryTable) {
    SharedState& s = State();
    // One entry in each table is changed, some of them at the last index, to show that old
    // contents do not survive a resize to the same length.
    s.SubprojectTable[5].NTasks = 9;
    s.SummaryRecords[1].Title = "Old title";
    s.SummaryRecords[1].Comments = "Old comments";
    s.TaskDisplayOrder[3].Task = 4;
    s.ProjectResources[2].Amount = 5;
    s.CommonExpenditures[101].Amount = 5;
    s.ReportNameList[100] = "Crane";
    s.PreviewPageSheets.SetSheets(25, 25, 3);
    s.ResourceCount = 12;
    SetUpGlobals();

    // Tables are one or two entries longer than their limit because entries are used from 1: 200 +
    // 1 here, and 100 + 2 for resources and expenditures.
    EXPECT_EQ(s.SubprojectTable.size(), 201u);
    EXPECT_EQ(s.SubprojectTable[5], SubprojectEntry{});
    // A wrong size must stop the test here, before the entries are read.
    ASSERT_EQ(s.SummaryRecords.size(), 101u);
    // A fresh record holds text filled with blanks to a fixed length, not empty strings.
    EXPECT_EQ(s.SummaryRecords[1].Title, std::string(75, ' '));
    EXPECT_EQ(s.SummaryRecords[1].Comments, std::string(2000, ' '));
    // MaxTasks is the larger of the two sizes.
    EXPECT_EQ(s.TaskDisplayOrder.size(), 201u);
    EXPECT_EQ(s.TaskDisplayOrder[3], DisplayOrderEntry{});
    EXPECT_EQ(s.ProjectResources.size(), 102u);
    EXPECT_EQ(s.ProjectResources[2], CostItem{});
    EXPECT_EQ(s.CommonExpenditures.size(), 102u);
    EXPECT_EQ(s.CommonExpenditures[101], CostItem{});
    EXPECT_EQ(s.ReportNameList.size(), 101u);
    EXPECT_EQ(s.ReportNameList[100], "");
    EXPECT_EQ(s.PreviewPageSheets.Sheets(25, 25), 1);
    EXPECT_EQ(s.ResourceCount, 0);
    // Each subproject starts at its own position and the two tables are inverses of each other.
    // Index 0 is not checked.
    for (int16_t i = 1; i <= 100; ++i) {
        EXPECT_EQ(s.SubprojectListPosition[i], i);
        EXPECT_EQ(s.SubprojectAtPosition[i], i);
        EXPECT_EQ(s.SubprojectSaveFlags[i], -1);
    }
}

TEST_F(SetUpGlobalsTest, ViewStartMovesFromTheWeekendToMonday) {
    struct Row {
        int day;  // of June 2024: the 1st is a Saturday
        int viewStartDay;
    };
    // Saturday the 1st and Sunday the 2nd both move on to Monday the 3rd, while Monday itself and
    // Friday the 7th stay put.
    const Row rows[] = {{1, 3}, {2, 3}, {3, 3}, {7, 7}};
    for (const Row& row : rows) {
        // One second before midnight shows that the time of day is dropped and does not push the
        // date into the next day.
        program.Clock().Set(DayNumberFromDate(2024, 6, row.day) + TimeFraction(23, 59, 59));
        SetUpGlobals();
        EXPECT_EQ(State().ViewStartDate, DayNumberFromDate(2024, 6, row.viewStartDay)) << row.day;
        EXPECT_EQ(State().TimeSheetAnchorDate, State().ViewStartDate) << row.day;
        // The reference date stays on the actual day, even on a weekend.
        EXPECT_EQ(State().ReferenceDate, DayNumberFromDate(2024, 6, row.day)) << row.day;
    }
}

TEST_F(SetUpGlobalsTest, SwitchesFollowTheProgramFolder) {
    // The form file alone turns on neither switch; both come on once the text file is there too.
    WriteProgramFile("pforms.lng", "");
    SetUpGlobals();
    EXPECT_EQ(State().TextTranslationOn, 0);
    EXPECT_EQ(State().FormTranslationOn, 0);
    // The name is found whatever its case, and an empty file is enough. Files are looked for
    // during the call, so they have to be written before it.
    WriteProgramFile("PTEXT.LNG", "");
    WriteProgramFile("help.pdf", "%PDF");
    SetUpGlobals();
    EXPECT_EQ(State().TextTranslationOn, -1);
    EXPECT_EQ(State().FormTranslationOn, -1);
    EXPECT_EQ(State().PdfHelpWord, "vista");
}

TEST_F(SetUpGlobalsTest, KeepsTheValuesOfSettingsAndTheOpenProject) {
    SharedState& s = State();
    s.StartViewName = "TimeSheet-Week";
    s.Rows = RowMode::Resources;
    s.ReportUpdateHold = -1;
    s.CommandLineFile = "/home/ann/house.prm";
    s.ProjectName = "house";
    SetUpGlobals();
    // The second call shows that repeating the set-up does not disturb these values either.
    SetUpGlobals();
    EXPECT_EQ(s.StartViewName, "TimeSheet-Week");
    EXPECT_EQ(s.Rows, RowMode::Resources);
    EXPECT_EQ(s.ReportUpdateHold, -1);
    EXPECT_EQ(s.CommandLineFile, "/home/ann/house.prm");
    EXPECT_EQ(s.ProjectName, "house");
}

TEST_F(SetUpGlobalsTest, LaysOutTheTopBandOfTheMainWindow) {
    bool loadRan = false;
    F_MAIN1Form& main = Forms().Instance<F_MAIN1Form>();
    // The handler must be in place before SetUpGlobals runs, or the load it brings about would go
    // unseen.
    main.onLoad = [&] { loadRan = true; };
    // The height of this band is kept and decides the layout below it: Picture2 starts at 420 and
    // gets the remaining 1275 - 420 = 855.
    main.Picture8.SetHeight(420);
    // Set so that the arrow checked at the end can only come from a reset.
    main.SetMousePointer(MousePointer::Hourglass);
    SetUpGlobals();
    EXPECT_TRUE(loadRan);
    EXPECT_EQ(main.StatusBar1.Height(), 300);
    EXPECT_EQ(main.Picture8.Left(), 0);
    EXPECT_EQ(main.Picture8.Top(), 0);
    // The outline pane and the grid pane side by side: 1935 + 7500 = 9435.
    EXPECT_EQ(main.Picture8.Width(), 1935 + 7500);
    EXPECT_EQ(main.Picture2.Left(), 0);
    EXPECT_EQ(main.Picture2.Top(), 420);
    EXPECT_EQ(main.Picture2.Width(), 1935 + 7500);
    EXPECT_EQ(main.Picture2.Height(), 1275 - 420);
    EXPECT_EQ(main.MousePointer(), MousePointer::Arrow);
}

}  // namespace
}  // namespace kv
