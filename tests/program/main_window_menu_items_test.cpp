// Each menu item of the main window runs its real command: clicked on an open project in the
// planning view, it leaves the first effect that command shows.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "base/fixed_text.h"
#include "forms/f_calendar.h"
#include "forms/f_export.h"
#include "forms/f_main1.h"
#include "forms/f_name1.h"
#include "forms/f_recover.h"
#include "forms/f_report_generator.h"
#include "forms/f_win_name1.h"
#include "model/planning/grid_cells.h"
#include "model/planning/planning_state.h"
#include "model/tasks/predecessor_value.h"
#include "model/tasks/task_store_state.h"
#include "tests/support/open_project.h"
#include "tests/support/test_program.h"
#include "tests/support/ui_main_run.h"
#include "ui/main/view_switching.h"
#include "ui/planning/cell_selection.h"
#include "ui/planning/row_range_commands.h"
#include "ui/planning/task_copy_paste.h"
#include "ui/subprojects/subproject_switching.h"

namespace kv::test {
namespace {

// Declared ahead because the two types need each other: a row's functions take the fixture, while
// the fixture's base class takes the row type.
class MenuItemTest;

// One row of the table. The item is a pointer to a member, not to a live menu item, so the table
// can be built before the main window exists; the test applies it to the window at run time.
// arrange brings the open project into the needed state, and check looks at it after the click.
struct MenuCase {
    const char* name;
    MenuItem F_MAIN1Form::*item;
    std::function<void(MenuItemTest&)> arrange;
    std::function<void(MenuItemTest&)> check;
};

// GoogleTest calls this to print a parameter; the name says more than the raw bytes it would show
// for a struct without a printer.
void PrintTo(const MenuCase& row, std::ostream* out) {
    *out << row.name;
}

// Subproject "One" holds A at row 1, column 1, B at 2, 2 and C at 4, 4 under the rows Start,
// Design, a blank one, Build and another blank one; four more subprojects hold one task each.
class MenuItemTest : public OpenProjectTest<TestProgram>,
                     public ::testing::WithParamInterface<MenuCase> {
  public:
    // The order matters at the end: the changed mark is cleared last, after the project was made
    // and the view shown, so that nothing done here leaves it set.
    MenuItemTest() {
        MakeProject("plan", {{"One",
                              {Task("A", 0, 0), Task("B", 1, 1), Task("C", 3, 3)},
                              {"Start", "Design", "", "Build", ""}},
                             {"Two", {Task("D")}, {"Two"}},
                             {"Three", {Task("E")}, {"Three"}},
                             {"Four", {Task("F")}, {"Four"}},
                             {"Five", {Task("G")}, {"Five"}}});
        F_MAIN1().Show();
        F_MAIN1().SetEnabled(true);
        ShowEntryView(-1);
        // As just opened: a command's save question would come first.
        Shared().ProjectChanged = 0;
    }

    // Selects the grid cell (row and column from 1).
    void Select(int row, int column) {
        // SelectCell takes the column before the row, both from 0 and counted from the first
        // visible cell. With nothing scrolled, Select(1, 3) becomes column 2, row 0.
        SelectCell(static_cast<int16_t>(column - 1 - Shared().FirstVisibleColumn),
                   static_cast<int16_t>(row - 1 - Shared().FirstVisibleRow));
    }
    // The row and column (from 1) of a task of the current subproject.
    std::pair<int, int> PlaceOf(int16_t task) {
        const TaskRecord record = work_.current.tasks.Read(task);
        // Records count from 0: B, made with row 1 and column 1, is reported as 2, 2.
        return {record.Row + 1, record.Col + 1};
    }
    // The place of the task with this description; 0, 0 when there is none.
    std::pair<int, int> PlaceOf(const std::string& description) {
        // Task numbers run from 1 to TaskCount, and the first match wins, so descriptions have to
        // differ within a subproject. The stored text is trimmed before it is compared.
        for (int16_t task = 1; task <= Shared().TaskCount; ++task) {
            if (TrimBlanks(work_.current.tasks.Read(task).Description) == description) {
                return PlaceOf(task);
            }
        }
        // No task can stand here, since real places begin at 1, 1; a deleted task can therefore be
        // checked with this value.
        return {0, 0};
    }
    std::string DescriptionAt(int row, int column) {
        // The search takes the cell from 0 and returns a task number, which starts at 1. Anything
        // not above 0 is an empty cell and gives an empty text.
        const int16_t task =
            FindTaskAtCell(static_cast<int16_t>(row - 1), static_cast<int16_t>(column - 1));
        return task > 0 ? TrimBlanks(work_.current.tasks.Read(task).Description) : "";
    }
    std::string Title(int row) {
        // Label rows are numbered from 1 in their file, so unlike a task's row this one is passed
        // on unchanged.
        return TrimBlanks(work_.current.labels.Read(static_cast<int16_t>(row)).label);
    }
    PredecessorRecord Links(int16_t task) { return work_.current.predecessors.Read(task); }
    QueuedFileDialogs& Dialogs() { return program_.Windows().fileDialogs; }
    bool Ended() const { return ProgramEnded(program_); }
};

// For rows whose command needs no more than the project as the fixture opened it.
void Nothing(MenuItemTest&) {}

TEST_P(MenuItemTest, RunsItsCommand) {
    const MenuCase& row = GetParam();
    // Any answer or cancel has to be queued in this step, because the click below raises its box
    // or dialog at once.
    row.arrange(*this);
    (F_MAIN1().*row.item).onClick();
    row.check(*this);
}

// Every row gets a fixture of its own, so the rows do not build on each other and their order is
// free. The lambdas capture nothing and reach the project through the fixture passed to them.
const MenuCase kMenuCases[] = {
    {"New", &F_MAIN1Form::m1_New, Nothing,
     [](MenuItemTest& t) {
         EXPECT_EQ(t.Shared().ProjectName, "new_proj");
         // Down from the five subprojects of the fixture, so the old project is really gone.
         EXPECT_EQ(t.Shared().SubprojectCount, 1);
         EXPECT_EQ(t.DescriptionAt(1, 1), "First Task");
     }},
    {"Open", &F_MAIN1Form::M1_Open, [](MenuItemTest& t) { t.Dialogs().QueueCancel(); },
     [](MenuItemTest& t) {
         ASSERT_EQ(t.Dialogs().Requests().size(), 1u);
         EXPECT_EQ(t.Dialogs().Requests()[0].kind, FileDialogKind::Open);
         EXPECT_EQ(t.Dialogs().Requests()[0].fileName, "*.prm");
         // The dialog was cancelled, so the open project must stay.
         EXPECT_EQ(t.Shared().ProjectName, "plan");
     }},
    {"Save", &F_MAIN1Form::M1_Save,
     [](MenuItemTest& t) {
         // Both values are set to what a save must change: the mark goes back to 0 and the
         // caller's name to the main window's.
         t.Shared().ProjectChanged = -1;
         t.Shared().CallingFormName = "F_Summary";
     },
     [](MenuItemTest& t) {
         EXPECT_TRUE(std::filesystem::exists(t.Folder() / "plan.prm"));
         // The project already has a name, so Save writes plan.prm without asking for one.
         EXPECT_TRUE(t.Dialogs().Requests().empty());
         EXPECT_EQ(t.Shared().ProjectChanged, 0);
         EXPECT_EQ(t.Shared().CallingFormName, "F_Main1");
     }},
    {"SaveAs", &F_MAIN1Form::M1_SaveAs, [](MenuItemTest& t) { t.Dialogs().QueueCancel(); },
     [](MenuItemTest& t) {
         ASSERT_EQ(t.Dialogs().Requests().size(), 1u);
         EXPECT_EQ(t.Dialogs().Requests()[0].kind, FileDialogKind::Save);
         EXPECT_EQ(t.Dialogs().Requests()[0].fileName, "plan.prm");
     }},
    // Each comma-separated export opens the save dialog with its own filter.
    {"Csv", &F_MAIN1Form::m1_Export, [](MenuItemTest& t) { t.Dialogs().QueueCancel(); },
     [](MenuItemTest& t) {
         ASSERT_EQ(t.Dialogs().Requests().size(), 1u);
         EXPECT_EQ(t.Dialogs().Requests()[0].fileName, "plan.csv");
         EXPECT_EQ(t.Dialogs().Requests()[0].filter,
                   "Comma-Delimited Spreadsheet Files (.csv)|*.CSV");
     }},
    {"Mpx", &F_MAIN1Form::m1_ExportMSProjectMPX, [](MenuItemTest& t) { t.Dialogs().QueueCancel(); },
     [](MenuItemTest& t) {
         ASSERT_EQ(t.Dialogs().Requests().size(), 1u);
         EXPECT_EQ(t.Dialogs().Requests()[0].fileName, "plan.mpx");
         EXPECT_EQ(t.Dialogs().Requests()[0].filter, "Microsoft Project MPX (.mpx)|*.mpx");
     }},
    {"MsCsv", &F_MAIN1Form::m1_ExportMSProject, [](MenuItemTest& t) { t.Dialogs().QueueCancel(); },
     [](MenuItemTest& t) {
         ASSERT_EQ(t.Dialogs().Requests().size(), 1u);
         // This export and the plain one both write .csv files; the filter text tells which of the
         // two commands ran.
         EXPECT_EQ(t.Dialogs().Requests()[0].filter, "MS-project Spreadsheet Files (.csv)|*.csv");
     }},
    {"Exit", &F_MAIN1Form::m1_Exit2, Nothing, [](MenuItemTest& t) { EXPECT_TRUE(t.Ended()); }},
    {"Copy", &F_MAIN1Form::m1_CopyTask, [](MenuItemTest& t) { t.Select(2, 2); },
     [](MenuItemTest& t) {
         EXPECT_EQ(t.Shared().CopyBufferFilled, -1);
         EXPECT_EQ(TrimBlanks(TaskStore().TaskCopyBuffer.Task.Description), "B");
     }},
    {"Paste", &F_MAIN1Form::m1_PasteTask,
     [](MenuItemTest& t) {
         // B is copied from 2, 2, then the empty cell 1, 2 is selected. Without the second
         // selection the paste would aim at the cell B already fills.
         t.Select(2, 2);
         CopyTask();
         t.Select(1, 2);
     },
     [](MenuItemTest& t) { EXPECT_EQ(t.DescriptionAt(1, 2), "B"); }},
    {"AddTask", &F_MAIN1Form::M1_AddTask, [](MenuItemTest& t) { t.Select(1, 3); },
     [](MenuItemTest& t) {
         EXPECT_EQ(t.Shared().TaskCount, 4);
         // The fixture made three tasks, so the new one is number 4 and stands in the selected
         // cell.
         EXPECT_EQ(t.PlaceOf(4), std::make_pair(1, 3));
     }},
    {"DeleteTask", &F_MAIN1Form::M1_DeleteTask,
     [](MenuItemTest& t) {
         t.Select(2, 2);
         // Deleting B raises a question about its row's label. No refuses only that part: the task
         // itself is still removed, which leaves two.
         t.Boxes().QueueAnswer(answer::kNo);
     },
     [](MenuItemTest& t) {
         EXPECT_EQ(t.Boxes().Shown().at(0).prompt, "Remove Label Info?");
         EXPECT_EQ(t.PlaceOf("B"), std::make_pair(0, 0));
         EXPECT_EQ(t.Shared().TaskCount, 2);
     }},
    {"InsertColumn", &F_MAIN1Form::mAddColumn, [](MenuItemTest& t) { t.Select(1, 2); },
     [](MenuItemTest& t) {
         // A stands left of the new column 2 and stays; B stood in that column and moves from 2 to
         // 3.
         EXPECT_EQ(t.PlaceOf("A"), std::make_pair(1, 1));
         EXPECT_EQ(t.PlaceOf("B"), std::make_pair(2, 3));
     }},
    {"DeleteColumn", &F_MAIN1Form::mDeleteColumn, [](MenuItemTest& t) { t.Select(1, 3); },
     [](MenuItemTest& t) {
         // Column 3 holds no task. B on its left stays, and C moves up from column 4 to 3.
         EXPECT_EQ(t.PlaceOf("B"), std::make_pair(2, 2));
         EXPECT_EQ(t.PlaceOf("C"), std::make_pair(4, 3));
     }},
    {"InsertRow", &F_MAIN1Form::mAddRow, [](MenuItemTest& t) { t.Shared().SelectedLabelRow = 3; },
     [](MenuItemTest& t) {
         // The label and the task of row 4 have to move together: Build and C both go to row 5,
         // and C keeps its column.
         EXPECT_EQ(t.Title(5), "Build");
         EXPECT_EQ(t.PlaceOf("C"), std::make_pair(5, 4));
     }},
    {"DeleteRow", &F_MAIN1Form::mDeleteRow,
     [](MenuItemTest& t) { t.Shared().SelectedLabelRow = 3; },
     [](MenuItemTest& t) {
         // Row 3 is the blank one, so no title is lost, and Build and C both move from row 4 to 3.
         EXPECT_EQ(t.Title(3), "Build");
         EXPECT_EQ(t.PlaceOf("C"), std::make_pair(3, 4));
     }},
    {"Reports", &F_MAIN1Form::m1_ReportGenerator, Nothing,
     [](MenuItemTest&) {
         EXPECT_TRUE(F_ReportGenerator().Visible());
         EXPECT_FALSE(F_MAIN1().Enabled());
     }},
    {"AddSub", &F_MAIN1Form::m1_add_window, Nothing,
     [](MenuItemTest& t) {
         EXPECT_EQ(t.Shared().SubprojectCount, 6);
         // The new subproject is added behind the five and becomes the current one.
         EXPECT_EQ(t.Shared().CurrentSubproject, 6);
         EXPECT_TRUE(F_Name1().Visible());
     }},
    {"DeleteSub", &F_MAIN1Form::m1_DeleteSubproject, Nothing,
     [](MenuItemTest&) {
         EXPECT_TRUE(F_Export().Visible());
         // The same form serves deleting and exporting subprojects; its label is what tells the
         // two commands apart.
         EXPECT_EQ(F_Export().Label1.Caption(), "Select One or More Subproject(s) to Delete");
     }},
    {"NameSubs", &F_MAIN1Form::m1_Name_Windows, Nothing,
     [](MenuItemTest&) {
         EXPECT_TRUE(F_WinName1().Visible());
         // The name boxes count from 0, so index 1 holds the second subproject.
         EXPECT_EQ(F_WinName1().Text1(1).Text(), "Two");
     }},
    {"Import", &F_MAIN1Form::m1_ImportProject, [](MenuItemTest& t) { t.Dialogs().QueueCancel(); },
     [](MenuItemTest& t) {
         ASSERT_EQ(t.Dialogs().Requests().size(), 1u);
         EXPECT_EQ(t.Dialogs().Requests()[0].kind, FileDialogKind::Open);
         EXPECT_EQ(t.Shared().SubprojectCount, 5);
     }},
    {"ExportSubs", &F_MAIN1Form::m1_ExportSubProjects, Nothing,
     [](MenuItemTest&) {
         EXPECT_TRUE(F_Export().Visible());
         EXPECT_EQ(F_Export().Label1.Caption(), "Select One or More Subproject(s) to Export");
     }},
    {"Merge", &F_MAIN1Form::m1_MergeSubprojects, Nothing,
     [](MenuItemTest& t) {
         EXPECT_EQ(t.Shared().SubprojectCount, 1);
         // The three tasks of One and the single ones of the other four: 3 + 4 = 7.
         EXPECT_EQ(t.Shared().TaskCount, 7);
     }},
    {"Window1", &F_MAIN1Form::m1_Window1, [](MenuItemTest&) { SwitchToSubproject(2); },
     [](MenuItemTest& t) {
         // The arrange step moved to subproject 2 first, because the fixture starts in 1 and the
         // click would otherwise change nothing. C exists only in One, so finding it shows that
         // the tasks were switched too.
         EXPECT_EQ(t.Shared().CurrentSubproject, 1);
         EXPECT_EQ(t.PlaceOf("C"), std::make_pair(4, 4));
     }},
    {"Window5", &F_MAIN1Form::m1_Window5, Nothing,
     [](MenuItemTest& t) {
         EXPECT_EQ(t.Shared().CurrentSubproject, 5);
         EXPECT_EQ(t.PlaceOf("G"), std::make_pair(1, 1));
     }},
    {"Source", &F_MAIN1Form::m1_Select_Interlock, [](MenuItemTest& t) { t.Select(2, 2); },
     [](MenuItemTest& t) {
         EXPECT_EQ(t.Shared().InterlockSourceSubproject, 1);
         EXPECT_EQ(t.Shared().InterlockSourceTask, 2);
     }},
    {"Destination", &F_MAIN1Form::m1_Connect_Interlock,
     [](MenuItemTest& t) {
         // The source is task 1 of subproject Two, set directly instead of through the source
         // command; the selected B, task 2 of One, is the destination.
         t.Shared().InterlockSourceSubproject = 2;
         t.Shared().InterlockSourceTask = 1;
         t.Select(2, 2);
         t.Boxes().QueueAnswer(answer::kYes);
     },
     [](MenuItemTest& t) {
         EXPECT_EQ(t.Boxes().Shown().at(0).title, "Confirm Interlock");
         // The link is stored with the destination, in the first word checked of B's predecessors,
         // and names subproject 2 and task 1.
         EXPECT_EQ(t.Links(2).words[1], InterlockValue(2, 1));
     }},
    {"Recovery", &F_MAIN1Form::m1_DataRecovery, Nothing,
     [](MenuItemTest&) {
         EXPECT_TRUE(F_Recover().Visible());
         EXPECT_FALSE(F_MAIN1().Enabled());
     }},
    {"Deselect", &F_MAIN1Form::m1_Popup1Deselect,
     [](MenuItemTest& t) {
         t.Shared().MoveSourceRow = 2;
         SelectRowsToMove();
         // Makes sure that the row was bold before the click, or the check afterwards would prove
         // nothing. A failed ASSERT leaves only this lambda; the command and the check still run.
         ASSERT_TRUE(F_MAIN1().Text2(1).FontBold());
     },
     [](MenuItemTest&) {
         EXPECT_FALSE(F_MAIN1().Text2(1).FontBold());
         EXPECT_FALSE(F_MAIN1().Label11(1).FontBold());
     }},
    {"MoveHere", &F_MAIN1Form::m1_Popup1MoveSelectedToHere,
     [](MenuItemTest& t) {
         // Build in row 4 is picked up and dropped at row 2; Design, which stood there, moves down
         // to 3.
         t.Shared().MoveSourceRow = 4;
         SelectRowsToMove();
         t.Shared().ClickedLabelRow = 2;
     },
     [](MenuItemTest& t) {
         EXPECT_EQ(t.Title(2), "Build");
         EXPECT_EQ(t.Title(3), "Design");
     }},
    {"Calendar", &F_MAIN1Form::m1_Calendar, Nothing,
     [](MenuItemTest& t) {
         EXPECT_TRUE(F_Calendar().Visible());
         EXPECT_EQ(F_Calendar().Caption(), "Project Working Calendar");
         EXPECT_EQ(t.Shared().CallingFormName, "F_Main1");
     }},
};

INSTANTIATE_TEST_SUITE_P(MainWindow, MenuItemTest, ::testing::ValuesIn(kMenuCases),
                         [](const ::testing::TestParamInfo<MenuCase>& info) {
                             // The name becomes part of the test's name, so each row needs one of
                             // its own, made of letters and digits.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace kv::test
