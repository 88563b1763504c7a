#include <functional>
#include <string>
#include <vector>

#include "app/busy.h"
#include "files/files_state.h"
#include "forms/f_timeline2.h"
#include "model/planning/outline_numbers.h"
#include "model/planning/planning_state.h"
#include "model/tasks/work_files.h"
#include "program/main_window_buttons.h"
#include "tests/ui/main/commands_test.h"

namespace kv::test {
namespace {

using Calls = std::vector<std::string>;

struct MenuRow {
    const char* name;
    std::function<MenuItem&(F_MAIN1Form&)> item;
    Calls expected;
};

TEST_F(CommandsTest, EachMenuItemCallsItsOperationsInOrder) {
    State().SelectedColumn = 3;
    State().SelectedLabelRow = 5;
    const MenuRow rows[] = {
        {"New", [](F_MAIN1Form& f) -> MenuItem& { return f.m1_New; }, {"NewProject"}},
        {"Open", [](F_MAIN1Form& f) -> MenuItem& { return f.M1_Open; }, {"OpenProject"}},
        {"Save", [](F_MAIN1Form& f) -> MenuItem& { return f.M1_Save; }, {"SaveProject"}},
        {"SaveAs", [](F_MAIN1Form& f) -> MenuItem& { return f.M1_SaveAs; }, {"SaveProjectAs"}},
        {"Csv", [](F_MAIN1Form& f) -> MenuItem& { return f.m1_Export; }, {"ExportCsv"}},
        {"Mpx", [](F_MAIN1Form& f) -> MenuItem& { return f.m1_ExportMSProjectMPX; }, {"ExportMpx"}},
        {"MsCsv",
         [](F_MAIN1Form& f) -> MenuItem& { return f.m1_ExportMSProject; },
         {"ExportMsProjectCsv"}},
        {"Exit", [](F_MAIN1Form& f) -> MenuItem& { return f.m1_Exit2; }, {"ExitFromDetailView"}},
        {"Copy", [](F_MAIN1Form& f) -> MenuItem& { return f.m1_CopyTask; }, {"CopyTask"}},
        {"Paste", [](F_MAIN1Form& f) -> MenuItem& { return f.m1_PasteTask; }, {"PasteTask"}},
        {"AddTask", [](F_MAIN1Form& f) -> MenuItem& { return f.M1_AddTask; }, {"AddTaskAtCell 0"}},
        {"DeleteTask",
         [](F_MAIN1Form& f) -> MenuItem& { return f.M1_DeleteTask; },
         {"DeleteTaskAtCell 0"}},
        {"InsertColumn",
         [](F_MAIN1Form& f) -> MenuItem& { return f.mAddColumn; },
         {"InsertColumn 4"}},
        {"DeleteColumn",
         [](F_MAIN1Form& f) -> MenuItem& { return f.mDeleteColumn; },
         {"RemoveGridColumn 4"}},
        {"InsertRow", [](F_MAIN1Form& f) -> MenuItem& { return f.mAddRow; }, {"InsertRow 5"}},
        {"DeleteRow", [](F_MAIN1Form& f) -> MenuItem& { return f.mDeleteRow; }, {"RemoveRow 5"}},
        {"Reports",
         [](F_MAIN1Form& f) -> MenuItem& { return f.m1_ReportGenerator; },
         {"OpenReportGeneratorFromDetail"}},
        {"AddSub", [](F_MAIN1Form& f) -> MenuItem& { return f.m1_add_window; }, {"AddSubproject"}},
        {"DeleteSub",
         [](F_MAIN1Form& f) -> MenuItem& { return f.m1_DeleteSubproject; },
         {"ShowDeleteSubprojectsDialog"}},
        {"NameSubs",
         [](F_MAIN1Form& f) -> MenuItem& { return f.m1_Name_Windows; },
         {"NameSubprojects"}},
        {"Import",
         [](F_MAIN1Form& f) -> MenuItem& { return f.m1_ImportProject; },
         {"ImportProjectAsSubprojects"}},
        {"ExportSubs",
         [](F_MAIN1Form& f) -> MenuItem& { return f.m1_ExportSubProjects; },
         {"ShowExportSubprojectsDialog"}},
        {"Merge",
         [](F_MAIN1Form& f) -> MenuItem& { return f.m1_MergeSubprojects; },
         {"MergeAllSubprojects"}},
        {"Window1",
         [](F_MAIN1Form& f) -> MenuItem& { return f.m1_Window1; },
         {"SwitchToSubproject 1"}},
        {"Window5",
         [](F_MAIN1Form& f) -> MenuItem& { return f.m1_Window5; },
         {"SwitchToSubproject 5"}},
        {"Source",
         [](F_MAIN1Form& f) -> MenuItem& { return f.m1_Select_Interlock; },
         {"SelectInterlockSource"}},
        {"Destination",
         [](F_MAIN1Form& f) -> MenuItem& { return f.m1_Connect_Interlock; },
         {"ConnectInterlock"}},
        {"Recovery",
         [](F_MAIN1Form& f) -> MenuItem& { return f.m1_DataRecovery; },
         {"ShowRecoveryWindow"}},
        {"Deselect",
         [](F_MAIN1Form& f) -> MenuItem& { return f.m1_Popup1Deselect; },
         {"DrawLabelRows"}},
        {"MoveHere",
         [](F_MAIN1Form& f) -> MenuItem& { return f.m1_Popup1MoveSelectedToHere; },
         {"MoveSelectedRows"}},
        {"Calendar",
         [](F_MAIN1Form& f) -> MenuItem& { return f.m1_Calendar; },
         {"ShowCalendarPicker -1"}},
    };
    for (const MenuRow& row : rows) {
        SCOPED_TRACE(row.name);
        MenuItem& item = row.item(Main());
        EXPECT_EQ(CallsOf([&item] { item.onClick(); }), row.expected);
        Main().SetEnabled(true);
    }
}

TEST_F(CommandsTest, OpeningADialogDisablesTheMainWindow) {
    for (MenuItem* item : {&Main().m1_DataRecovery, &Main().m1_Calendar}) {
        Main().SetEnabled(true);
        item->onClick();
        EXPECT_FALSE(Main().Enabled()) << item->Name();
    }
}

TEST_F(CommandsTest, DeselectClearsTheMoveRange) {
    State().MoveSourceRow = 4;
    Planning().MoveRangeStart = 4;
    Planning().MoveRangeEnd = 6;
    Main().m1_Popup1Deselect.onClick();
    EXPECT_EQ(State().MoveSourceRow, 0);
    EXPECT_EQ(Planning().MoveRangeStart, 0);
    EXPECT_EQ(Planning().MoveRangeEnd, 0);
}

TEST_F(CommandsTest, SelectToMoveRefusesRowsOutsideTheSubproject) {
    struct Row {
        int16_t popupRow;
        const char* message;
    };
    State().LabelRowCount = 4;
    for (const Row& row :
         {Row{1, "Cannot Move First Row In Project"}, Row{0, "Cannot Move First Row In Project"},
          Row{5, "Selcted row must lie within existing range."}}) {
        SCOPED_TRACE(row.popupRow);
        State().PopupRow = row.popupRow;
        Planning().MoveRangeStart = 2;
        Boxes().QueueAnswer(answer::kOk);
        EXPECT_EQ(CallsOf([this] { Main().m1_PopUp1Select.onClick(); }), Calls{});
        EXPECT_EQ(Boxes().Shown().back(), (ShownMessage{row.message, 1, "Note"}));
        EXPECT_EQ(State().MoveSourceRow, row.popupRow);
        EXPECT_EQ(Planning().MoveRangeStart, 2);
    }
    State().PopupRow = 4;
    EXPECT_EQ(CallsOf([this] { Main().m1_PopUp1Select.onClick(); }), Calls{"SelectRowsToMove"});
}

TEST_F(CommandsTest, ARecentEntryWithoutFolderOpensFromTheProgramFolder) {
    Files().RecentProjects[2] = FilePathParts{"", "plan", "prm", "OK   "};
    const std::string folder = program.Folder().string() + "/";
    EXPECT_EQ(CallsOf([this] { Main().m1_History2.onClick(); }),
              Calls{"OpenHistoryProject " + folder + "plan"});
    EXPECT_EQ(Files().RecentProjects[2].Folder, folder);
}

TEST_F(CommandsTest, PrintFollowsTheViewKey) {
    const std::pair<const char*, Calls> rows[] = {
        {"pert", {"PreparePertPrinting 0"}},
        {"entry", {"OpenPrinterDialog"}},
        {"timesheet-day", {"OpenPrinterDialog"}},
        {"Entry", {}},
        {"gantt", {}},
    };
    for (const auto& [key, expected] : rows) {
        State().ViewKey = key;
        EXPECT_EQ(CallsOf([this] { Main().M1_PrintPrinter.onClick(); }), expected) << key;
    }
}

TEST_F(CommandsTest, TimeLineModeTakesTheScaleFromTheMarks) {
    F_MAIN1Form& f = Main();
    for (MenuItem* scale : {&f.m1_TimeSheetYear2, &f.m1_TimeSheetYear, &f.m1_TimeSheetQuarter,
                            &f.m1_TimeSheetMonth, &f.m1_TimeSheetWeek, &f.m1_TimeSheetDay}) {
        scale->SetChecked(false);
    }
    EXPECT_EQ(CallsOf([&f] { f.m1_TimeSheetResources.onClick(); }),
              (Calls{"SetTimelineRowMode resources", "OpenTimelineView"}));
    EXPECT_EQ(State().ModeWord, "resources");
    EXPECT_EQ(State().ViewKey, "TimeSheet-Month");
    EXPECT_TRUE(f.m1_TimeSheetMonth.Checked());

    f.m1_TimeSheetMonth.SetChecked(false);
    f.m1_TimeSheetYear2.SetChecked(true);
    f.m1_TimeSheetTasks.onClick();
    EXPECT_EQ(State().ViewKey, "TimeSheet-Year");
    EXPECT_FALSE(f.m1_TimeSheetMonth.Checked());

    f.m1_TimeSheetWeek.SetChecked(true);
    State().SummaryModeWord = "summary";
    const Calls inWindow = CallsOf([&f] { f.m1_TimeSheetResourcesByTask.onClick(); });
    EXPECT_EQ(State().ViewKey, "TimeSheet-Year");
    EXPECT_EQ(std::count(inWindow.begin(), inWindow.end(), "OpenTimelineView"), 0);
}

TEST_F(CommandsTest, ToolButtonsByIndex) {
    EXPECT_EQ(CallsOf([this] { Main().PB1(9).onClick(); }), Calls{"ShowCalendarPicker -1"});
    EXPECT_EQ(State().CallingFormName, "F_Main1");
    EXPECT_EQ(CallsOf([this] { Main().PB1(10).onClick(); }), Calls{"OpenTimelineView"});
    for (int index : {0, 1, 7, 12, 13}) {
        EXPECT_EQ(CallsOf([this, index] { Main().PB1(index).onClick(); }), Calls{}) << index;
    }
    State().PdfHelpWord = "vista";
    Boxes().QueueAnswer(answer::kOk);
    Main().PB1(12).onClick();
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].title, "Note");
}

TEST_F(CommandsTest, TheTimelineButtonPlacesTheTimelineWindow) {
    F_Timeline2Form& timeline = F_Timeline2();
    State().Options.TimelineWindowTop = 300;
    State().Options.TimelineWindowLeft = 450;
    Main().Move(1200, 900, 9600, 7000);
    State().WindowsMaximized = -1;
    Main().PB1(10).onClick();
    EXPECT_EQ(State().MainWindowTop, 900);
    EXPECT_EQ(State().MainWindowLeft, 1200);
    EXPECT_EQ(timeline.GetWindowState(), WindowState::Maximized);
    EXPECT_EQ(timeline.Top(), 300);

    State().WindowsMaximized = 0;
    timeline.SetTop(-100);
    Main().PB1(10).onClick();
    EXPECT_EQ(timeline.GetWindowState(), WindowState::Normal);
    EXPECT_EQ(timeline.Top(), 900);
    EXPECT_EQ(timeline.Left(), 1200);

    timeline.SetTop(-100);
    timeline.SetWindowState(WindowState::Minimized);
    Main().PB1(10).onClick();
    EXPECT_EQ(timeline.Top(), -100);
}

TEST_F(CommandsTest, IconsByIndex) {
    const std::pair<int, Calls> rows[] = {
        {0, {"OpenProject"}},
        {1, {"SaveProject"}},
        {9,
         {"SetTimelineRowMode tasks", "OpenTimelineView", "OpenTaskCosts", "SelectCostPanelTab 0"}},
        {11,
         {"SetTimelineRowMode tasks", "OpenTimelineView", "OpenTaskCosts", "SelectCostPanelTab 2"}},
        {3, {}},
        {20, {}},
    };
    for (const auto& [index, expected] : rows) {
        Main().Text1.SetVisible(true);
        EXPECT_EQ(CallsOf([this, i = index] { Main().Picture10(i).onClick(); }), expected) << index;
        EXPECT_FALSE(Main().Text1.Visible());
    }
}

TEST_F(CommandsTest, IconsIgnoreClicksWhileBusy) {
    Main().Text1.SetVisible(true);
    SetBusy();
    EXPECT_EQ(CallsOf([this] { Main().Picture10(0).onClick(); }), Calls{});
    EXPECT_TRUE(Main().Text1.Visible());
    ClearBusy();
}

TEST_F(CommandsTest, CostsButtonRefusesASubprojectWithADetailedSchedule) {
    State().ViewKey = "TimeSheet-Month";
    State().CallingFormName = "F_SUMMARY";
    State().SubprojectTable[2].NTasks = 7;
    State().CurrentTask = 2;
    TaskRecord task;
    task.Duration = 12;
    Work().current.tasks.Write(2, task);
    Main().SetEnabled(true);
    Boxes().QueueAnswer(answer::kOk);
    EXPECT_EQ(CallsOf(G_COSTS_BUTTON), Calls{});
    EXPECT_EQ(Boxes().Shown().back(),
              (ShownMessage{"This Project has a detailed schedule.\n\r\n\rPlease make all cost "
                            "edits in the detailled schedule.",
                            0, "Notice"}));
    EXPECT_EQ(Main().Text5.Text(), "12");
    EXPECT_EQ(Main().Text5.SelStart(), 2);
    EXPECT_TRUE(Main().Enabled());
}

TEST_F(CommandsTest, CostsButtonOpensTheDialogOfTheCurrentTask) {
    TaskRecord task;
    task.Description = "  Pour concrete   ";
    Work().current.tasks.Write(3, task);
    State().CurrentTask = 3;
    State().ProjectChanged = 0;
    EXPECT_EQ(CallsOf(G_COSTS_BUTTON), Calls{"ShowTaskCostsDialog Costs : Task # " +
                                             GetOutlineNumber(3) + " - Pour concrete"});
    EXPECT_FALSE(Main().Enabled());
    EXPECT_EQ(State().ProjectChanged, -1);
}

// A task number below 0 names no subproject of the summary's time-line.
TEST_F(CommandsTest, CostsButtonWithoutATaskDoesNothing) {
    State().ViewKey = "TimeSheet-Month";
    Main().SetEnabled(true);
    const std::pair<const char*, int16_t> rows[] = {
        {"F_Main1", 0}, {"F_Main1", -1}, {"F_Summary", -1}};
    for (const auto& [caller, task] : rows) {
        State().CallingFormName = caller;
        State().CurrentTask = task;
        EXPECT_EQ(CallsOf(G_COSTS_BUTTON), Calls{});
        EXPECT_TRUE(Main().Enabled());
    }
    EXPECT_TRUE(Boxes().Shown().empty());
}

TEST_F(CommandsTest, TaskStyleItemsSetTheNumberingStyle) {
    Main().m1_TaskStyleOutline.onClick();
    EXPECT_EQ(State().Options.TaskNumberingStyle, 2);
    Main().m1_TaskStyleOutlineIndented.onClick();
    EXPECT_EQ(State().Options.TaskNumberingStyle, 3);
}

TEST_F(CommandsTest, HelpItemsNeedThePdfHelpFile) {
    State().PdfHelpWord = "";
    State().CallingFormName = "F_Summary";
    for (MenuItem* item : {&Main().m1_Contents, &Main().m1_QuickStart, &Main().m1_faq}) {
        item->onClick();
    }
    EXPECT_TRUE(Boxes().Shown().empty());
    EXPECT_EQ(State().CallingFormName, "F_Main1");

    State().PdfHelpWord = "vista";
    for (MenuItem* item : {&Main().m1_Contents, &Main().m1_QuickStart, &Main().m1_faq}) {
        Boxes().QueueAnswer(answer::kOk);
        item->onClick();
    }
    ASSERT_EQ(Boxes().Shown().size(), 3u);
    EXPECT_NE(Boxes().Shown()[0].prompt.find("'HELP.pdf'"), std::string::npos);
    EXPECT_NE(Boxes().Shown()[1].prompt.find("'QUICK_START.pdf'"), std::string::npos);
    EXPECT_NE(Boxes().Shown()[2].prompt.find("'FAQ.pdf'"), std::string::npos);
}

}  // namespace
}  // namespace kv::test
