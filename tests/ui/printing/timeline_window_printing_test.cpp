/*
 * Prints from the timeline window and checks the legend width it derives from the grid before
 * opening the print dialog. The same width must reach both the chart's left offset and the time
 * sheet's legend.
 */
#include "ui/printing/timeline_window_printing.h"

#include <gtest/gtest.h>

#include "app/view_keys.h"
#include "forms/f_main1.h"
#include "forms/f_printer_dialog.h"
#include "forms/f_timeline2.h"
#include "printing_fixture.h"
#include "ui/timeline/timeline_state.h"
#include "ui/timesheet/timesheet_metrics.h"

namespace kv::test {
namespace {

// The timeline window's week time-line of one task, printed from the window.
class TimelineWindowPrinting : public PrintingTest {
  protected:
    TimelineWindowPrinting() {
        MakeProject("plan", {{"one", {Task("Survey")}, {}}});
        Shared().Rows = RowMode::Tasks;
        Shared().ViewKey = ViewKeys::TimeSheetWeek;
        SetTimeSheetMetrics();
        F_MAIN1().Show();
    }
};

TEST_F(TimelineWindowPrinting, ThePrintedLegendTakesTheNameColumnRoundedHalfToEven) {
    struct Case {
        int cols;
        int width;
        float base;
        float legend;
    };
    // The expected legend is the column width / 1500 * base, with halves going to the even number:
    // 2250 gives 1.5 and so 2, 3750 gives 2.5 and also 2, 5250 gives 3.5 and so 4.
    const Case cases[] = {
        {7, 1500, 1000, 1000},
        {7, 2250, 1, 2},
        {7, 3750, 1, 2},
        {7, 5250, 1, 4},
        {7, 1000, 3, 2},
        // One column: the resource mode's column 0.
        {1, 3000, 1, 2},
    };
    FlexGrid& grid = F_Timeline2().MSFlexGrid1;
    for (const Case& c : cases) {
        grid.SetCols(c.cols);
        grid.SetColWidth(c.cols > 1 ? 1 : 0, c.width);
        // The other column gets an absurd width, so reading the wrong one would show in the
        // result.
        grid.SetColWidth(c.cols > 1 ? 0 : 1, 99999);
        Timeline().LegendBaseWidth = c.base;
        PrintTimelineWindow();
        EXPECT_TRUE(F_PrinterDialog().Visible()) << c.width << " " << c.base;
        EXPECT_EQ(Timeline().ChartLeftOffset, c.legend) << c.width << " " << c.base;
        EXPECT_EQ(Shared().TimeSheetLegendWidth, c.legend) << c.width << " " << c.base;
        // Closed so that the next case sees a new opening.
        F_PrinterDialog().Command1(1).click();
        EXPECT_FALSE(F_PrinterDialog().Visible()) << c.width << " " << c.base;
    }
}

}  // namespace
}  // namespace kv::test
