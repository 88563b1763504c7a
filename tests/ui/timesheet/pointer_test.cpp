/*
 * Releases the mouse at points of the timesheet grid and checks which row and task become current
 * and which buttons are offered. The horizontal position less the legend's width gives the day
 * column, and the vertical position less the header rows gives the list row. In the task mode a
 * release moves the cursor and redraws, and the redraw itself also selects the row's task. A
 * release goes through the main window's grid, so the window has to be shown and enabled first.
 */
#include "ui/timesheet/timesheet_pointer.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/busy.h"
#include "timesheet_fixture.h"
#include "ui/timesheet/timesheet_rows.h"

namespace kv::test {
namespace {

// Label row "Plan" over tasks Alpha and Beta, label row "Build" over Gamma: rows 1 to 5 of
// the outline, the month scale from Monday 4 March 2024 (legend 10, two header rows).
class PointerTest : public TimeSheetTest {
  protected:
    PointerTest() {
        MakeProject(
            "sheet",
            {{"One", {Task("Alpha", 0), Task("Beta", 0, 1), Task("Gamma", 1)}, {"Plan", "Build"}}});
        NormalizeCellPositions();
        // All bars run from 5 to 8 March, so day columns 1 to 4, counted from 0, lie on a task and
        // later ones beside it.
        for (int16_t t = 1; t <= 3; ++t) {
            EditTask(t, [](TaskRecord& task) {
                task.Start = Date(2024, 3, 5);
                task.End = Date(2024, 3, 8);
            });
        }
        // These options have to be in place before Show, which builds the rows from them; the
        // label rows are part of the row numbers used below.
        Shared().Options.DisplaySummaryInformation = -1;
        Shared().Options.TaskNumberingStyle = 2;
        Shared().Rows = RowMode::Tasks;
        F_MAIN1().Show();
        F_MAIN1().SetEnabled(true);
        Show("TimeSheet-Month", Date(2024, 3, 4));
        ShowTimeSheetPanel();
    }

    static void Release(double x, double y) { F_MAIN1().PictureGrid1.mouseUp(1, 0, x, y); }
    static CommandButton& AddRemove() { return F_MAIN1().Command3(0); }
};

TEST_F(PointerTest, TheHintNamesTheRegionWithItsEdgesBelongingToTheLegendAndTheHeader) {
    struct Case {
        double x;
        double y;
        RowMode mode;
        bool marks;
        const char* hint;
    };
    // The points sit on and just past the borders: x = 10 still belongs to the legend and y = 2 to
    // the header, while 10.1 and 2.5 are in the chart. The corner of both gives a single blank.
    const Case cases[] = {
        {10, 2.5, RowMode::Tasks, false, "Edit/Display task names here."},
        {10.1, 2.5, RowMode::Tasks, true,
         "RED=Critical, BLUE=NonCritical. GREEN=Completed. YELLOW=Late"},
        {10.1, 2.5, RowMode::Tasks, false,
         "Task durations shown here. Use OPTIONS+TIMELINE+MARK_COMPLETEION to view %Complete."},
        {10.1, 2.5, RowMode::ResourcesByTask, false,
         "YELLOW=Resource Is Over-Allocated.  GREEN = OK"},
        {10.1, 2, RowMode::Resources, false, "Day/Time."},
        {10, 2, RowMode::Tasks, false, " "},
    };
    for (const Case& c : cases) {
        Shared().Rows = c.mode;
        F_MAIN1().m1_TimeSheetMarkCompletion.SetChecked(c.marks);
        EXPECT_EQ(TimeSheetPointerHint(c.x, c.y), c.hint) << c.x << " " << c.y;
    }
}

TEST_F(PointerTest, CountRowsBeforeCountsLabelRowsAndOneOutsideTheList) {
    ASSERT_EQ(TimeSheet().TimeSheetRowCount, 5);
    EXPECT_EQ(CountRowsBefore(0), 1);
    EXPECT_EQ(CountRowsBefore(1), 1);
    EXPECT_EQ(CountRowsBefore(3), 1);
    // Rows 1 and 4 are labels, and the row asked about counts itself, so row 4 gives 2. Rows 0 and
    // 6 are outside the list and give 1.
    EXPECT_EQ(CountRowsBefore(4), 2);
    EXPECT_EQ(CountRowsBefore(6), 1);
}

TEST_F(PointerTest, AReleaseOnATaskSelectsItsRowAndTaskAndOffersItsDeletion) {
    // Beta, the third row, on Wednesday 6 March, the third column from Monday 4.
    Release(12.5, 4.5);
    // 4.5 is cut to grid row 4; less the two header rows and counted from 1, that is list row 3.
    EXPECT_EQ(TimeSheet().CursorRow, 4);
    EXPECT_EQ(Shared().SelectedRow, 0);
    EXPECT_EQ(Shared().SelectedLabelRow, 1);
    EXPECT_EQ(Shared().CurrentTask, 2);
    EXPECT_EQ(F_MAIN1().TextT1.Text(), TimeSheet().Rows[3]);
    EXPECT_TRUE(AddRemove().Enabled());
    EXPECT_EQ(AddRemove().Caption(), "-T");
    EXPECT_FALSE(IsBusy());
    // Task 1 is never offered.
    Release(12.5, 3.5);
    EXPECT_EQ(Shared().CurrentTask, 1);
    EXPECT_FALSE(AddRemove().Enabled());
    EXPECT_EQ(AddRemove().Caption(), "+-T");
}

TEST_F(PointerTest, AReleaseBesideTheBarsOrOnALabelLeavesTheButtonsOffYetTheRedrawSelectsTheRow) {
    // Column 20 is 24 March, well after Beta's end on the 8th.
    Release(30, 4.5);
    EXPECT_FALSE(AddRemove().Enabled());
    EXPECT_FALSE(F_MAIN1().Command4(2).Enabled());
    // The chart makes the row's task the current one.
    EXPECT_EQ(Shared().CurrentTask, 2);
    Release(30, 5.5);
    EXPECT_EQ(Shared().CurrentTask, 0);
    // SelectedRow counts label rows from 0, so the second label, Build, is 1.
    EXPECT_EQ(Shared().SelectedRow, 1);
}

TEST_F(PointerTest, TheHeaderGivesTheTopRowAndTheBottomEdgeTheLastShownRow) {
    Release(12, 0.5);
    EXPECT_EQ(TimeSheet().CursorRow, 2);
    const double bottom = Shared().TimeSheetHeaderRows + Shared().TimeSheetRowsPerScreen;
    Release(12, bottom);
    // The lower edge itself is past the last row, so it is pulled back by one.
    EXPECT_EQ(TimeSheet().CursorRow, bottom - 1);
    // Below the list: no label rows counted.
    EXPECT_EQ(Shared().SelectedRow, 0);
}

TEST_F(PointerTest, InTheResourceModesAReleaseOnlyDeselectsAndABusyReleaseIsDropped) {
    Release(12.5, 4.5);
    Shared().Rows = RowMode::Resources;
    // Clearing the grid first empties the record of drawing, so the empty check below shows that
    // no redraw took place.
    Grid().Cls();
    Release(12.5, 5.5);
    EXPECT_EQ(TimeSheet().CursorRow, 4);
    EXPECT_EQ(Shared().CurrentTask, 2);
    EXPECT_FALSE(AddRemove().Enabled());
    EXPECT_FALSE(F_MAIN1().Command4(1).Enabled());
    EXPECT_TRUE(Drawn().empty());

    Shared().Rows = RowMode::Tasks;
    SetBusy();
    Release(12.5, 3.5);
    EXPECT_EQ(TimeSheet().CursorRow, 4);
    // The dropped release must not clear a busy state that it did not set.
    EXPECT_TRUE(IsBusy());
    // The busy state outlives a test, so it is put back for the tests that follow.
    ClearBusy();
}

}  // namespace
}  // namespace kv::test
