/*
 * Checks that opening a task's costs and switching to the project resources each select their tab,
 * put the cursor on the first entry and leave the panel's update flag at 0.
 */
#include "ui/timeline/timeline_task_openers.h"

#include <gtest/gtest.h>

#include "tests/ui/timeline/timeline_grid_fixture.h"
#include "ui/costs/cost_panel_state.h"

namespace kv::test {
namespace {

class TimelineTaskOpeners : public GridEditTest {};

TEST_F(TimelineTaskOpeners, TheCostPanelOpensOnItsTabWithTheCursorOnTheFirstEntry) {
    Select(RowOfTask(2), 1);
    OpenTaskCosts();
    EXPECT_TRUE(Window().Picture7.Visible());
    EXPECT_EQ(Window().SSTab1.Tab(), 0);
    EXPECT_EQ(Window().MSFlexGrid2.Row(), 1);
    EXPECT_EQ(Window().MSFlexGrid2.Col(), 1);
    EXPECT_EQ(CostPanel().CostPanelUpdateFlag, 0);

    // The panel is still open from above, so the tab goes from 0 to 2.
    ShowProjectResourcesTab();
    EXPECT_EQ(Window().SSTab1.Tab(), 2);
    EXPECT_EQ(Window().MSFlexGrid3.Row(), 1);
    EXPECT_EQ(Window().MSFlexGrid3.Col(), 1);
    EXPECT_EQ(CostPanel().CostPanelUpdateFlag, 0);
}

}  // namespace
}  // namespace kv::test
