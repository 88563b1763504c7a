/*
 * Checks that saving the timeline's column widths changes only the settings of the row mode shown
 * and asks for a settings write, and that the chart's scale follows from the grid's height and the
 * number of timeline columns. The fixture gives the grid columns distinct widths, so a saved
 * number tells which column it came from.
 */
#include "ui/timeline/timeline_column_widths.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/ui/timeline/timeline_fixture.h"

namespace kv::test {
namespace {

class TimelineColumnWidthsTest : public TimelineTest {
  protected:
    TimelineColumnWidthsTest() {
        for (int col = 0; col < 7; ++col) {
            // Column 0 gets 1000 and column 6 gets 1600.
            Grid().SetColWidth(col, 1000 + 100 * col);
        }
    }

    // Every width of the settings, the three modes apart.
    std::string Widths() {
        const OptionState& options = Shared().Options;
        std::string text;
        for (int32_t width : options.TimelineTaskColumnWidths) {
            text += std::to_string(width) + " ";
        }
        text += "| " + std::to_string(options.TimelineResourceColumnWidth) + " |";
        for (int32_t width : options.TimelineResourceTaskColumnWidths) {
            text += " " + std::to_string(width);
        }
        return text;
    }
};

TEST_F(TimelineColumnWidthsTest, OnlyTheWidthsOfTheModeShownAreSavedThenTheSettings) {
    const std::pair<RowMode, std::string> rows[] = {
        {RowMode::Tasks, "1000 1100 1200 1300 1400 1500 1600 | 8 | 9 10 11"},
        {RowMode::Resources, "1 2 3 4 5 6 7 | 1000 | 9 10 11"},
        {RowMode::ResourcesByTask, "1 2 3 4 5 6 7 | 8 | 1000 1100 1200"},
    };
    for (const auto& [mode, widths] : rows) {
        // The values 1 to 11 match no grid width, so a setting that the save must leave alone is
        // recognised by its old number.
        Shared().Options.TimelineTaskColumnWidths = {1, 2, 3, 4, 5, 6, 7};
        Shared().Options.TimelineResourceColumnWidth = 8;
        Shared().Options.TimelineResourceTaskColumnWidths = {9, 10, 11};
        Shared().Rows = mode;
        // Recorded calls and a settings write left from before are cleared, so the checks below
        // see this save alone.
        calls.clear();
        (void)program_.TakeSettingsWrite();
        SaveTimelineColumnWidths();
        EXPECT_EQ(Widths(), widths) << testing::PrintToString(mode);
        EXPECT_TRUE(calls.empty()) << testing::PrintToString(mode);
        EXPECT_TRUE(program_.TakeSettingsWrite()) << testing::PrintToString(mode);
    }
}

TEST_F(TimelineColumnWidthsTest, TheChartIsOneUnitPerColumnAcrossAndPerGridRowDown) {
    Timeline().TimelineColumns = 31;
    // 18 whole rows and half a row spare beyond the margin: the half row takes the 18th's
    // place.
    Grid().SetRowHeight(19, 1000);
    Grid().SetHeight(Grid().RowHeight(0) + 18 * Grid().RowHeight(1) + 320 + 120);
    ScaleTimelineChartToGrid();
    const PictureBox& chart = Window().Picture4;
    EXPECT_EQ(Timeline().TimelineRowsPerScreen, 17);
    EXPECT_EQ(chart.ScaleLeft(), 0);
    EXPECT_EQ(chart.ScaleTop(), 0);
    EXPECT_EQ(chart.ScaleWidth(), 31);
    // Two units lie above the first row, then come 17 rows and the half row: 19.5 units.
    EXPECT_DOUBLE_EQ(chart.ScaleHeight(), 2 + 17 + 0.5);
}

}  // namespace
}  // namespace kv::test
