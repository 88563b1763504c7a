/*
 * Switches between the three subprojects of the fixture and checks what is stored, loaded and
 * redrawn. SwitchToSubproject first writes the open note and the current work files back to the
 * slot of the subproject being left, then loads the chosen one and refreshes captions, menus and
 * the view named by Shared().ViewKey. The tests put the windows into a state the switch has to
 * change, such as a hidden panel or a scrolled chart, and compare afterwards. A switch that is
 * refused leaves everything as it was.
 */
#include "ui/subprojects/subproject_switching.h"

#include <gtest/gtest.h>

#include "app/busy.h"
#include "app/view_keys.h"
#include "base/fixed_text.h"
#include "forms/f_notes.h"
#include "forms/f_timeline2.h"
#include "model/planning/planning_state.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/ui_subprojects_run.h"
#include "tests/ui/subprojects/subprojects_fixture.h"
#include "ui/gantt/gantt_state.h"
#include "ui/planning/board_painter.h"
#include "ui/planning/row_header.h"

namespace kv::test {
namespace {

using SwitchingTest = SubprojectsTest<UiSubprojectsRun>;

TEST_F(SwitchingTest, StoresTheLeftSubprojectAndLoadsTheChosenOne) {
    TaskRecord edited = work_.current.tasks.Read(2);
    edited.Description = FixedText("b edited", 75);
    // The edit goes only to the current work files, so finding it in subproject 1's slot later
    // proves that the switch stored it.
    work_.current.tasks.Write(2, edited);
    MakeTaskCurrentForTest(Shared(), 3);

    SwitchToSubproject(2);

    EXPECT_EQ(Shared().CurrentSubproject, 2);
    EXPECT_EQ(Shared().TaskCount, 2);
    // Task 3 was current, but subproject 2 has only two tasks, so the selection must not be
    // carried over.
    EXPECT_EQ(Shared().CurrentTask, 1);
    EXPECT_EQ(TrimBlanks(AllTask(1, 2).Description), "b edited");
    EXPECT_EQ(TrimBlanks(work_.current.tasks.Read(1).Description), "d");
    EXPECT_EQ(Main().Caption(), "plan\\" + FixedText("two", 20));
    EXPECT_TRUE(Main().m1_Window2.Checked());
    EXPECT_FALSE(Main().m1_Window1.Checked());
    EXPECT_FALSE(IsBusy());
}

TEST_F(SwitchingTest, DoesNothingWhileBusyForTheCurrentOrAMissingSubproject) {
    SetBusy();
    SwitchToSubproject(2);
    ClearBusy();
    SwitchToSubproject(1);
    // The project has subprojects 1 to 3, so 4 is the first number without one.
    SwitchToSubproject(4);
    EXPECT_EQ(Shared().CurrentSubproject, 1);
    EXPECT_EQ(Shared().TaskCount, 3);
    EXPECT_TRUE(calls.empty());
}

// One view key and the parts of the main window that a switch must redraw for it.
struct ViewCase {
    const char* name;
    const char* viewKey;
    // The row titles drawn, the board redrawn and its first cell selected.
    bool planningView;
    // The PERT or Gantt chart drawn on the main window's chart.
    bool chartDrawn;
    // The in-window time-line's panel shown.
    bool timeSheetShown;
};

class SwitchingViewTest : public SwitchingTest, public ::testing::WithParamInterface<ViewCase> {
  protected:
    // The row header and the board show subproject 1; the cell of "c" is selected.
    void SetUp() override {
        SwitchingTest::SetUp();
        Shared().VisibleRows = 5;
        Shared().VisibleColumns = 5;
        // The picture is scaled to five by five units for five visible columns and rows, so that
        // one cell is one unit each way.
        Main().Picture3.Scale(0, 0, 5, 5);
        BuildLabelRowControls();
        DrawLabelRows();
        Shared().SelectedRow = 0;
        // Column 2 holds "c". The selection is thus away from the cell SecondCell samples, and
        // away from column 0, where the planning view has to put it.
        Shared().SelectedColumn = 2;
        RedrawPlanningGrid();
    }
    // The middle of the board's second cell in the first row.
    Color SecondCell() { return Main().Picture3.Point(1.5, 0.5); }
};

// The view key is compared exactly: a scale word in other letter case is the planning view.
TEST_P(SwitchingViewTest, RedrawsTheViewTheKeyNames) {
    Shared().ViewKey = GetParam().viewKey;
    ASSERT_EQ(Main().Text2(0).Text(), "r1");
    const Color boxOfB = SecondCell();
    // Makes sure a box is really drawn there; otherwise the colour comparison after the switch
    // would prove nothing.
    ASSERT_NE(boxOfB, Main().Picture3.BackColor());
    // The version number grows when something is drawn, so a higher value later tells a redraw
    // even if the picture looks the same.
    const uint64_t board = Main().Picture3.DrawingVersion();
    const uint64_t chart = Main().Picture1.DrawingVersion();
    // Hidden beforehand, so that a visible panel can only be the work of the switch.
    Main().PictureHolder2.SetVisible(false);
    SwitchToSubproject(3);
    EXPECT_EQ(Main().PictureHolder2.Visible(), GetParam().timeSheetShown);
    const bool planning = GetParam().planningView;
    // Views other than planning leave the board and its row titles as they were, so these still
    // show subproject 1.
    EXPECT_EQ(Main().Text2(0).Text(), planning ? "r3" : "r1");
    EXPECT_EQ(Main().Picture3.DrawingVersion() > board, planning);
    EXPECT_EQ(Main().Picture1.DrawingVersion() > chart, GetParam().chartDrawn);
    // Subproject 3 has its single task in column 0, so a redrawn board shows no box in column 1
    // and the colour changes.
    EXPECT_EQ(SecondCell() == boxOfB, !planning) << "subproject 3 has no task there";
    // Only the planning view moves the selection to its first cell; the others keep column 2.
    EXPECT_EQ(Shared().SelectedColumn, planning ? 0 : 2);
    EXPECT_EQ(Shared().SelectedRow, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SwitchingViewTest,
    ::testing::Values(ViewCase{"Entry", "entry", true, false, false},
                      ViewCase{"Pert", "pert", false, true, false},
                      ViewCase{"Gantt", "gantt_n", false, true, false},
                      ViewCase{"TimeSheetWeek", "TimeSheet-Week", false, false, true},
                      ViewCase{"TimeSheetLowerCase", "timesheet-week", true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The Gantt view starts again at its first column and row, drawn from the row order of the
// subproject switched to, with its row marker and scroll bars placed for it.
TEST_F(SwitchingTest, TheGanttViewStartsAtItsTopLeftWithTheRowOrderOfTheSubprojectSwitchedTo) {
    Shared().ViewKey = ViewKeys::Gantt;
    Shared().Options.TaskNumberingStyle = 2;
    Shared().Options.DisplaySummaryInformation = -1;
    GanttState& gantt = Gantt();
    // Column, row and marker start away from 1, so the checks below show that the switch reset
    // them.
    gantt.FirstColumn = 4;
    gantt.FirstRow = 3;
    gantt.CurrentRow = 5;
    Main().Label21.SetVisible(false);
    const uint64_t chart = Main().Picture1.DrawingVersion();

    SwitchToSubproject(2);

    const PlanningState& planning = Planning();
    // The row order table is used from index 1. Subproject 2 gives three entries: its label row
    // and then its two tasks, which is also the scroll bar's maximum.
    EXPECT_EQ(
        std::vector<RowOrderEntry>(planning.OutlineRowTable.begin() + 1,
                                   planning.OutlineRowTable.begin() + 1 + planning.OutlineRowCount),
        (std::vector<RowOrderEntry>{
            {RowOrderEntry::kLabelRow, 1}, {RowOrderEntry::kTask, 1}, {RowOrderEntry::kTask, 2}}));
    EXPECT_EQ(gantt.FirstColumn, 1);
    EXPECT_EQ(gantt.FirstRow, 1);
    EXPECT_EQ(gantt.CurrentRow, 1);
    EXPECT_GT(Main().Picture1.DrawingVersion(), chart);
    EXPECT_TRUE(Main().Label21.Visible());
    EXPECT_EQ(Main().VScroll1.Max(), 3);
}

TEST_F(SwitchingTest, PertSwitchSelectsTheFirstCell) {
    Shared().ViewKey = ViewKeys::Pert;
    Shared().MapSelectedRow = 3;
    Shared().MapSelectedColumn = 4;
    SwitchToSubproject(2);
    // Cells of the PERT view count from 1, unlike the planning board, whose first cell is 0.
    EXPECT_EQ(Shared().MapSelectedRow, 1);
    EXPECT_EQ(Shared().MapSelectedColumn, 1);
}

// Subproject 1's switch recomputes the time-line panel like the others' do.
TEST_F(SwitchingTest, BackToTheFirstSubprojectRecomputesTheTimeSheet) {
    // Subproject 1 is current at the start, and switching to the current one does nothing, so the
    // test has to leave it first.
    SwitchToSubproject(2);
    Shared().ViewKey = ViewKeys::TimeSheetDay;
    Main().PictureHolder2.SetVisible(false);
    SwitchToSubproject(1);
    EXPECT_TRUE(Main().PictureHolder2.Visible());
}

TEST_F(SwitchingTest, TheOpenNoteIsWrittenBackBeforeTheSubprojectIsStored) {
    F_NOTES().Show();
    F_NOTES().Text1.SetText("call the crane   ");
    // The open text belongs to task 2 of subproject 1. If it were written after the load, it would
    // end up with the subproject switched to.
    Shared().NotesTask = 2;
    SwitchToSubproject(2);
    // Trailing blanks are trimmed and the note is then padded to its fixed 1000 characters.
    EXPECT_EQ(work_.all.notes.Read(SlotRecordNumber(1, 2)).NoteText,
              FixedText("call the crane", 1000));
    // The window now shows the first task of the subproject switched to.
    EXPECT_EQ(Shared().NotesTask, 1);
    // The note of the new subproject's first task must stay blank, which shows that the old text
    // did not follow the switch.
    EXPECT_EQ(work_.all.notes.Read(SlotRecordNumber(2, 1)).NoteText, std::string(1000, ' '));
}

TEST_F(SwitchingTest, AHiddenNotesWindowWritesNothing) {
    const NoteRecord before = work_.all.notes.Read(SlotRecordNumber(1, 2));
    // The text box can hold text while its window is closed. It must not reach task 2, although
    // NotesTask names that task.
    F_NOTES().Text1.SetText("stale text");
    Shared().NotesTask = 2;
    SwitchToSubproject(2);
    EXPECT_EQ(work_.all.notes.Read(SlotRecordNumber(1, 2)), before);
    EXPECT_EQ(Shared().NotesTask, 0);
}

TEST_F(SwitchingTest, TheTimelineWindowTakesTheSameCaption) {
    F_Timeline2().Show();
    SwitchToSubproject(3);
    EXPECT_EQ(F_Timeline2().Caption(), "plan\\" + FixedText("three", 20));
    EXPECT_TRUE(F_Timeline2().m3_Window3.Checked());
}

}  // namespace
}  // namespace kv::test
