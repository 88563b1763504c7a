/*
 * Drives the timeline window's buttons and chart through their handlers and checks the shared
 * state they change. The button tests set the view key and start date themselves and never open
 * the view. The drag test opens it fully, since it needs the drawn chart.
 */
#include <gtest/gtest.h>

#include "app/shared_state.h"
#include "app/view_keys.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/planning/task_slots.h"
#include "platform/keys.h"
#include "tests/support/open_project.h"
#include "tests/support/test_program.h"
#include "ui/timeline/timeline_opening.h"

namespace kv::test {
namespace {

using TimelineWindowButtons = OpenProjectTest<TestProgram>;

// The steps add up on one start date: a whole period of 31 days forward, one day back to 30, then
// a week back to 23.
TEST_F(TimelineWindowButtons, TheNavigationButtonsStepTheShownPeriod) {
    MakeProject("buttons", {{"One", {Task("A")}, {}}});
    Shared().ViewKey = ViewKeys::TimeSheetMonth;
    const double start = Today();
    Shared().ViewStartDate = start;
    F_Timeline2Form& window = F_Timeline2();
    window.Command1(1).onClick();
    EXPECT_EQ(Shared().ViewStartDate, start + 31);
    window.Command1(2).onClick();
    EXPECT_EQ(Shared().ViewStartDate, start + 30);
    window.Command1(6).onClick();
    EXPECT_EQ(Shared().ViewStartDate, start + 23);
}

TEST_F(TimelineWindowButtons, TheZoomButtonsChangeTheScale) {
    MakeProject("buttons", {{"One", {Task("A")}, {}}});
    Shared().ViewKey = ViewKeys::TimeSheetMonth;
    F_Timeline2Form& window = F_Timeline2();
    window.Command1(11).onClick();
    EXPECT_EQ(Shared().ViewKey, ViewKeys::TimeSheetQuarter);
    // Two steps in are needed to get from quarter to week, as the first only returns to month.
    window.Command1(10).onClick();
    window.Command1(10).onClick();
    EXPECT_EQ(Shared().ViewKey, ViewKeys::TimeSheetWeek);
    EXPECT_TRUE(window.Visible());
}

// The chart's mouse reaches the band: pressed below the one row, dragged right, released.
TEST_F(TimelineWindowButtons, ADragOnTheChartBelowTheRowsCreatesATask) {
    MakeProject("drag", {{"One", {Task("A")}, {}}});
    NormalizeCellPositions();
    Shared().Rows = RowMode::Tasks;
    // The month scale is ticked before the view opens.
    F_MAIN1().m1_TimeSheetMonth.SetChecked(true);
    OpenTimelineView();
    PictureBox& chart = F_Timeline2().Picture4;
    // The chart has one task row, so a height of 3.5 lies below it. The drag runs from 3 to 6
    // across, and the label is visible before the button is released.
    chart.mouseDown(MouseButton::Left, 0, 3, 3.5);
    chart.mouseMove(MouseButton::Left, 0, 6, 3.5);
    EXPECT_TRUE(F_Timeline2().Label4.Visible());
    chart.mouseUp(MouseButton::Left, 0, 6, 3.5);
    EXPECT_EQ(Shared().TaskCount, 2);
}

}  // namespace
}  // namespace kv::test
