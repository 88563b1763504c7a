#include "ui/timeline/timeline_task_openers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/timeline/timeline_grid_fixture.h"
#include "ui/costs/cost_panel_state.h"

namespace kv::test {
namespace {

class TimelineTaskOpeners : public GridEditTest {
  protected:
    TimelineTaskOpeners() {
        Upward().OpenPrinterDialog = [this] { calls.push_back("OpenPrinterDialog"); };
    }
};

TEST_F(TimelineTaskOpeners, TheCostPanelOpensOnItsTabWithTheCursorOnTheFirstEntry) {
    Select(RowOfTask(2), 1);
    OpenTaskCosts();
    EXPECT_TRUE(Window().Picture7.Visible());
    EXPECT_EQ(Window().SSTab1.Tab(), 0);
    EXPECT_EQ(Window().MSFlexGrid2.Row(), 1);
    EXPECT_EQ(Window().MSFlexGrid2.Col(), 1);
    EXPECT_EQ(CostPanel().CostPanelUpdateFlag, 0);

    ShowProjectResourcesTab();
    EXPECT_EQ(Window().SSTab1.Tab(), 2);
    EXPECT_EQ(Window().MSFlexGrid3.Row(), 1);
    EXPECT_EQ(Window().MSFlexGrid3.Col(), 1);
    EXPECT_EQ(CostPanel().CostPanelUpdateFlag, 0);
}

TEST_F(TimelineTaskOpeners, ThePrintedLegendTakesTheNameColumnRoundedHalfToEven) {
    struct Case {
        int cols;
        int width;
        float base;
        float legend;
    };
    const Case cases[] = {
        {7, 1500, 1000, 1000},
        {7, 2250, 1, 2},
        {7, 3750, 1, 2},
        {7, 5250, 1, 4},
        {7, 1000, 3, 2},
        // One column: the resource mode's column 0.
        {1, 3000, 1, 2},
    };
    for (const Case& c : cases) {
        Grid().SetCols(c.cols);
        Grid().SetColWidth(c.cols > 1 ? 1 : 0, c.width);
        Grid().SetColWidth(c.cols > 1 ? 0 : 1, 99999);
        Timeline().LegendBaseWidth = c.base;
        calls.clear();
        PrintTimelineWindow();
        EXPECT_EQ(calls, std::vector<std::string>{"OpenPrinterDialog"});
        EXPECT_EQ(Timeline().ChartLeftOffset, c.legend) << c.width << " " << c.base;
        EXPECT_EQ(Shared().TimeSheetLegendWidth, c.legend) << c.width << " " << c.base;
    }
}

}  // namespace
}  // namespace kv::test
