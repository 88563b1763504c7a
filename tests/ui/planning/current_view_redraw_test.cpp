/*
 * Checks that RedrawCurrentView picks the redraw by the view key and keeps the field bar in the
 * right state meanwhile. The chart views are hooks that record their names in `calls`, and
 * BoardRedrawWatch tells whether the planning board was drawn. TaskDetailsEnabled is read from
 * inside the timeline's redraw hook, as it is back at -1 once the call returns.
 */
#include "ui/planning/current_view_redraw.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/view_keys.h"
#include "tests/support/ui_planning_run.h"
#include "tests/ui/planning/main_window_test.h"
#include "ui/planning/chart_views.h"

namespace kv::test {
namespace {

using CurrentViewRedraw = MainWindowTest<UiPlanningRun>;

TEST_F(CurrentViewRedraw, RedrawsTheViewTheKeyNames) {
    struct Row {
        const char* key;
        std::vector<std::string> redraw;
        bool boardRedrawn;
    };
    // Case matters for entry and pert but not for the time sheet keys. A bare "timesheet" without
    // its suffix redraws nothing, and neither do other unknown keys. The recorded order matters
    // too: recomputing comes before drawing.
    const Row table[] = {
        {"entry", {}, true},
        {"pert", {"RedrawPertChart"}, false},
        {"gantt_n", {"ComputeGanttOffset", "RedrawGanttChart"}, false},
        {"TimeSheet-Year", {"ComputeTimeSheetResourceUsage", "RefreshTimeSheet"}, false},
        {"TIMESHEET-DAY", {"ComputeTimeSheetResourceUsage", "RefreshTimeSheet"}, false},
        {"Entry", {}, false},
        {"PERT", {}, false},
        {"timesheet", {}, false},
    };
    for (const Row& row : table) {
        calls.clear();
        BoardRedrawWatch board;
        State().ViewKey = row.key;
        // The value 1 is neither 0 nor -1, so a hook that did not run cannot pass for either.
        int16_t enabledDuringRedraw = 1;
        ChartViewOf(MainView::TimeLine).redraw = [&] {
            calls.push_back("RefreshTimeSheet");
            enabledDuringRedraw = State().TaskDetailsEnabled;
        };
        RedrawCurrentView();
        EXPECT_EQ(calls, row.redraw) << row.key;
        EXPECT_EQ(board.Redrawn(), row.boardRedrawn) << row.key;
        EXPECT_EQ(State().TaskDetailsEnabled, -1);
        if (!row.redraw.empty() && row.redraw.back() == "RefreshTimeSheet") {
            EXPECT_EQ(enabledDuringRedraw, 0);
        }
    }
}

TEST_F(CurrentViewRedraw, HoldsTheFieldBarOnlyWhenAsked) {
    // Held is also what a call without an argument does, as the test above sees 0 during its
    // redraw.
    const std::pair<FieldBarDuringRedraw, int16_t> table[] = {
        {FieldBarDuringRedraw::Held, 0}, {FieldBarDuringRedraw::Refillable, -1}};
    State().ViewKey = ViewKeys::TimeSheetDay;
    for (const auto& [fieldBar, enabled] : table) {
        int16_t enabledDuringRedraw = 1;
        ChartViewOf(MainView::TimeLine).redraw = [&] {
            enabledDuringRedraw = State().TaskDetailsEnabled;
        };
        RedrawCurrentView(fieldBar);
        EXPECT_EQ(enabledDuringRedraw, enabled);
        EXPECT_EQ(State().TaskDetailsEnabled, -1);
    }
}

}  // namespace
}  // namespace kv::test
