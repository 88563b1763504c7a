/*
 * Opens and closes rows and columns of the planning grid and checks that tasks, titles, counts and
 * the selection follow. The first tests call the operations directly with a row or column counted
 * from 1. The later ones press the Command6 buttons, which take their position from the state of
 * the current view: the planning selection, the PERT view's MapSelectedRow and MapSelectedColumn,
 * or SelectedLabelRow in the time line views. Snapshot, taken before and after, shows that a
 * refused or idle operation left the project alone.
 */
#include "ui/planning/rows_columns.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/busy.h"
#include "app/view_keys.h"
#include "model/planning/grid_shifts.h"
#include "tests/program/planning_edit_test.h"
#include "ui/planning/chart_views.h"
#include "ui/planning/time_sheet_view.h"

namespace kv::test {
namespace {

class RowsColumns : public PlanningEditTest {
  protected:
    // Rows 1 to 5: "Start", "Design", blank, "Build", blank; tasks in rows 1, 2, 3 and 5.
    RowsColumns() {
        // Task positions count from 0, so Five lies in row 5, column 3. That gives five label rows
        // and three used columns, the limits the refusals below step over.
        Open({Task("One", 0, 0), Task("Two", 1, 0), Task("Three", 2, 1), Task("Five", 4, 2)},
             {"Start", "Design", "", "Build", ""});
    }
};

TEST_F(RowsColumns, InsertRowMovesTheRowsFromItDownWithTheirTasks) {
    Select(3, 2);
    // Row 3 and those below go down by one: Three from 3 to 4, Build from 4 to 5, Five from 5 to
    // 6. Two in row 2 stays.
    InsertRow(3);
    EXPECT_EQ(PlaceOf("Two"), std::make_pair(2, 1));
    EXPECT_EQ(PlaceOf("Three"), std::make_pair(4, 2));
    EXPECT_EQ(PlaceOf("Five"), std::make_pair(6, 3));
    EXPECT_EQ(Title(2), "Design");
    EXPECT_EQ(Title(3), "");
    EXPECT_EQ(Level(3), 0);
    EXPECT_EQ(Title(5), "Build");
    EXPECT_EQ(Shared().LabelRowCount, 6);
    // The selection stays at its place on the screen, now the inserted empty row.
    EXPECT_EQ(Shared().SelectedRow, 2);
    EXPECT_EQ(Shared().SelectedColumn, 1);
    EXPECT_EQ(Shared().CurrentTask, 0);
    EXPECT_EQ(Main().Text2(4).Text(), "Build");
    EXPECT_TRUE(Main().Picture3.HasFocus());
}

TEST_F(RowsColumns, RemoveRowClosesABlankEmptyRow) {
    // Row 5 holds Five at first and could not be removed. A titled row 6 is added and Five goes
    // there, which leaves row 5 without title or task.
    SetRow(6, "Test", 1);
    Shared().LabelRowCount = 6;
    work_.current.tasks.Write(4, [this] {
        TaskRecord five = work_.current.tasks.Read(4);
        // Row counts from 0 in the record, so 5 is row 6.
        five.Row = 5;
        return five;
    }());
    Select(2, 1);
    RemoveRow(5);
    EXPECT_EQ(PlaceOf("Five"), std::make_pair(5, 3));
    EXPECT_EQ(PlaceOf("Three"), std::make_pair(3, 2));
    EXPECT_EQ(Title(5), "Test");
    EXPECT_EQ(Shared().LabelRowCount, 5);
    EXPECT_EQ(Shared().SelectedRow, 1);
    EXPECT_EQ(Shared().CurrentTask, 2);
}

TEST_F(RowsColumns, ColumnsOpenAndCloseForTheTasksRightOfThem) {
    Select(1, 2);
    // Tasks in column 2 or further right go one column right, and those in column 1 stay. This
    // also empties column 2, which is what lets the removal below succeed.
    InsertColumn(2);
    EXPECT_EQ(PlaceOf("One"), std::make_pair(1, 1));
    EXPECT_EQ(PlaceOf("Three"), std::make_pair(3, 3));
    EXPECT_EQ(PlaceOf("Five"), std::make_pair(5, 4));
    EXPECT_EQ(Shared().SelectedColumn, 1);
    RemoveGridColumn(2);
    EXPECT_EQ(PlaceOf("Three"), std::make_pair(3, 2));
    EXPECT_EQ(PlaceOf("Five"), std::make_pair(5, 3));
    EXPECT_EQ(Shared().SelectedColumn, 1);
}

TEST_F(RowsColumns, UsedColumnCountIsTheHighestTaskColumnAndZeroWithoutTasks) {
    ComputeUsedColumnCount();
    EXPECT_EQ(Shared().UsedColumnCount, 3);
    // The records are still there; the count has to go by TaskCount and not by what is left in the
    // file.
    Shared().TaskCount = 0;
    ComputeUsedColumnCount();
    EXPECT_EQ(Shared().UsedColumnCount, 0);
}

struct Refusal {
    const char* name;
    std::function<void()> operation;
    const char* message;  // empty for a silent refusal
};

class Refusals : public RowsColumns, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Refusals, ChangeNothing) {
    const Refusal& refusal = GetParam();
    Select(2, 1);
    const std::string before = Snapshot();
    // An answer is queued only where a box is expected; a silent refusal has to show none at all.
    if (*refusal.message != '\0') {
        Boxes().QueueAnswer(answer::kOk);
    }
    refusal.operation();
    EXPECT_EQ(Snapshot(), before);
    if (*refusal.message != '\0') {
        ASSERT_EQ(Shown().size(), 1u);
        EXPECT_EQ(Shown()[0], (ShownMessage{refusal.message, 0, "Error"}));
    } else {
        EXPECT_TRUE(Shown().empty());
    }
}

// With five rows and three used columns, row 6 and column 4 are the first ones outside, and 0
// means no selection. Row 4 is refused for its title alone and row 3 for its task alone, so both
// halves of the emptiness test are covered.
INSTANTIATE_TEST_SUITE_P(
    Edges, Refusals,
    ::testing::Values(
        Refusal{"InsertRowAtRow1", [] { InsertRow(1); }, "Can Not Insert In 1st Row"},
        Refusal{"InsertRowBelowTheLastRow", [] { InsertRow(6); }, ""},
        Refusal{"InsertRowWithoutSelection", [] { InsertRow(0); }, ""},
        Refusal{"RemoveRow1", [] { RemoveRow(1); }, "Can Not Remove First Row"},
        Refusal{"RemoveTitledRow", [] { RemoveRow(4); }, "Can Not Remove Row Containing Data"},
        Refusal{"RemoveRowWithTask", [] { RemoveRow(3); }, "Can Not Remove Row Containing Data"},
        Refusal{"RemoveRowBelowTheLastRow", [] { RemoveRow(6); }, ""},
        Refusal{"RemoveRowWithoutSelection", [] { RemoveRow(0); }, ""},
        Refusal{"InsertColumn1", [] { InsertColumn(1); }, "Can Not Insert At 1st Column"},
        Refusal{"InsertColumnRightOfTheUsedOnes", [] { InsertColumn(4); }, ""},
        Refusal{"RemoveColumn1", [] { RemoveGridColumn(1); }, "Can Not Remove First Column"},
        Refusal{"RemoveColumnWithTask", [] { RemoveGridColumn(3); },
                "Can Not Remove Column Containing Data"},
        Refusal{"RemoveColumnRightOfTheUsedOnes", [] { RemoveGridColumn(4); }, ""},
        Refusal{"RemoveColumnWithoutSelection", [] { RemoveGridColumn(0); }, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RowsColumns, InsertionStopsAt199LabelRows) {
    // Only a titled row or a task keeps a row counted once the selection is shown again.
    SetRow(198, "End", 1);
    Shared().LabelRowCount = 198;
    // Pushes End from row 198 to 199, which keeps the count at 199; the second insertion meets the
    // limit.
    InsertRow(10);
    EXPECT_EQ(Shared().LabelRowCount, 199);
    InsertRow(10);
    EXPECT_EQ(Shared().LabelRowCount, 199);
}

TEST_F(RowsColumns, NoColumnIsInsertedOnce99AreInUse) {
    TaskRecord five = work_.current.tasks.Read(4);
    // Col counts from 0, so Five is in column 98. The first insertion takes it to 99 and the
    // second is refused, which is why Three moves from 2 to 3 once and no further.
    five.Col = 97;
    work_.current.tasks.Write(4, five);
    InsertColumn(2);
    EXPECT_EQ(PlaceOf("Five"), std::make_pair(5, 99));
    InsertColumn(2);
    EXPECT_EQ(PlaceOf("Five"), std::make_pair(5, 99));
    EXPECT_EQ(PlaceOf("Three"), std::make_pair(3, 3));
}

TEST_F(RowsColumns, RemoveRowGivesTheFocusToTheTitleAboveOnlyWhenItIsShown) {
    SetRow(6, "", 0);
    SetRow(7, "End", 1);
    SetRow(8, "", 0);
    SetRow(9, "Last", 1);
    Shared().LabelRowCount = 9;
    Shared().RowTitleEditing = -1;
    Select(3, 1);
    RemoveRow(6);
    EXPECT_EQ(Title(6), "End");
    // Index 1 is the title of row 2, the one above the selected row 3.
    EXPECT_TRUE(Main().Text2(1).HasFocus());

    // Now the row above the selection is scrolled out of view, so the focus goes to the grid.
    // RowTitleEditing is set again below so that both removals start alike.
    Shared().FirstVisibleRow = 2;
    Select(3, 1);
    Shared().RowTitleEditing = -1;
    // The first removal brought the blank row 8 up to 7, so this one closes an empty row too and
    // Last goes from 8 to 7.
    RemoveRow(7);
    EXPECT_EQ(Title(7), "Last");
    EXPECT_TRUE(Main().Picture3.HasFocus());
}

class RowColumnButtons : public RowsColumns {
  protected:
    // Index 0 inserts a row, 1 removes a row, 2 inserts a column and 3 removes a column.
    CommandButton& Button(int index) { return Main().Command6(index); }
};

TEST_F(RowColumnButtons, PlanningViewActsOnTheSelectionAndMarksTheProjectChanged) {
    Select(3, 2);
    Shared().ProjectChanged = 0;
    ASSERT_TRUE(Button(0).click());
    EXPECT_EQ(PlaceOf("Three"), std::make_pair(4, 2));
    EXPECT_EQ(Shared().ProjectChanged, -1);
    // The marker sits at the selected cell counted from 0, row 2 and column 1, with an inset of
    // 0.02.
    EXPECT_DOUBLE_EQ(Main().Label22.Top(), 2 + 0.02);
    EXPECT_DOUBLE_EQ(Main().Label22.Left(), 1 + 0.02);

    Select(1, 1);
    Shared().ProjectChanged = 0;
    Boxes().QueueAnswer(answer::kOk);
    ASSERT_TRUE(Button(3).click());
    EXPECT_EQ(Shown().back().prompt, "Can Not Remove First Column");
    EXPECT_EQ(Shared().ProjectChanged, -1) << "set also when refused";
}

TEST_F(RowColumnButtons, DoNothingWhileBusy) {
    Select(3, 2);
    // The click itself still succeeds while busy; it is the operation behind it that does not run.
    SetBusy();
    const std::string before = Snapshot();
    ASSERT_TRUE(Button(0).click());
    EXPECT_EQ(Snapshot(), before);
    ClearBusy();
}

TEST_F(RowColumnButtons, PertViewActsOnItsOwnSelectedCell) {
    Shared().ViewKey = ViewKeys::Pert;
    // These count from 1, unlike SelectedRow and SelectedColumn: an insertion at column 3 moves
    // Five from 3 to 4 and leaves Three in column 2.
    Shared().MapSelectedRow = 3;
    Shared().MapSelectedColumn = 3;
    // An empty redraw keeps the test to the grid, with no chart drawn.
    ChartViewOf(MainView::Pert).redraw = [] {};
    ASSERT_TRUE(Button(2).click());
    EXPECT_EQ(PlaceOf("Three"), std::make_pair(3, 2));
    EXPECT_EQ(PlaceOf("Five"), std::make_pair(5, 4));

    Shared().MapSelectedColumn = 0;
    const std::string before = Snapshot();
    Button(2).onClick();
    EXPECT_EQ(Snapshot(), before) << "nothing without a selected cell";
}

TEST_F(RowColumnButtons, TimeLineViewsInsertAndRemoveRowsOnly) {
    std::vector<std::string> calls;
    // The recorders stand in for the real rebuild and redraw, so the test sees which were called,
    // in what order and with which argument.
    TimeSheetView().rebuildRows = [&calls](int16_t allSubprojects) {
        calls.push_back("BuildTimeSheetRows " + std::to_string(allSubprojects));
    };
    ChartViewOf(MainView::TimeLine).redraw = [&calls] { calls.push_back("RefreshTimeSheet"); };
    Shared().ViewKey = ViewKeys::TimeSheetWeek;
    Shared().SelectedLabelRow = 3;
    Shared().ProjectChanged = 0;
    // The column buttons have no effect in this view, not even a redraw.
    Button(2).onClick();
    Button(3).onClick();
    EXPECT_TRUE(calls.empty());
    Button(0).onClick();
    EXPECT_EQ(PlaceOf("Three"), std::make_pair(4, 2));
    // Both are made visible and enabled before the removal, so that TextT1 can take the focus
    // expected below.
    Main().PictureHolder2.SetVisible(true);
    Main().PictureHolder2.SetEnabled(true);
    Main().TextT1.SetVisible(true);
    Main().TextT1.SetEnabled(true);
    Button(1).onClick();
    EXPECT_EQ(PlaceOf("Three"), std::make_pair(3, 2));
    EXPECT_TRUE(Main().TextT1.HasFocus());
    // Rows are rebuilt before the redraw in both cases, with -1 after an insertion and 0 after a
    // removal.
    EXPECT_EQ(calls, (std::vector<std::string>{"BuildTimeSheetRows -1", "RefreshTimeSheet",
                                               "BuildTimeSheetRows 0", "RefreshTimeSheet"}));
    // Unlike in the planning view, these buttons leave the changed flag alone.
    EXPECT_EQ(Shared().ProjectChanged, 0);
}

TEST_F(RowColumnButtons, HintGoesToTheBarOrToTheTooltipInsideTheStrip) {
    Main().m1_ShowHintBar.SetChecked(true);
    ASSERT_TRUE(Button(1).mouseMove(0, 0, 1, 1));
    EXPECT_EQ(Main().StatusBar1.PanelText(1), "Remove Row");

    // Without the hint bar the same hint goes to Text1 as a tooltip, with TooltipAnchor holding
    // the button's index.
    Main().m1_ShowHintBar.SetChecked(false);
    ASSERT_TRUE(Button(3).mouseMove(0, 0, 1, 1));
    EXPECT_EQ(Main().Text1.Text(), "Remove Column");
    EXPECT_TRUE(Main().Timer2.Enabled());
    EXPECT_EQ(Shared().TooltipAnchor, 3);
    EXPECT_EQ(Main().Text1.Top(), Main().Label15.Top());
    // The furthest left edge that keeps the tooltip inside the strip: with a strip 10 wide and a
    // tooltip 3 wide, a button at 8 would get its tooltip at 7.
    const double right = Main().Picture8.Width() - Main().Text1.Width();
    EXPECT_DOUBLE_EQ(Main().Text1.Left(), std::min<double>(Button(3).Left(), right));
}

}  // namespace
}  // namespace kv::test
