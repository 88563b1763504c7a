/*
 * Checks the Gantt chart at its week scale: the Sunday that begins a week, the headings, the month
 * dividers and the boxes of the bars. The fixture picks the scale before a plan is opened, and the
 * tests then read positions from the drawn items. The first column starts at x 50 and a week is 10
 * wide, so a day is 10 / 7 = 1.429.
 */
#include "ui/gantt/gantt_week_scale.h"

#include <gtest/gtest.h>

#include "tests/ui/gantt/gantt_fixture.h"
#include "ui/gantt/gantt_frame.h"
#include "ui/gantt/gantt_time_columns.h"

namespace kv::test {
namespace {

class GanttWeekScale : public GanttTest {
  protected:
    // Set in the constructor, so the scale holds before the test body opens and shows its plan.
    GanttWeekScale() { Shared().Options.GanttScaleDays = 0; }
};

// Both dates are day numbers whose fraction is the time of day, which the search for the Sunday
// has to keep.
struct SundayCase {
    const char* name;
    double date;
    double sunday;
};

class GanttWeekStart : public GanttWeekScale, public ::testing::WithParamInterface<SundayCase> {};

TEST_P(GanttWeekStart, IsTheSundayOnOrBeforeTheDate) {
    EXPECT_EQ(FindSundayOnOrBefore(GetParam().date), GetParam().sunday);
}

INSTANTIATE_TEST_SUITE_P(
    Days, GanttWeekStart,
    ::testing::Values(SundayCase{"Sunday", Day(2024, 3, 10), Day(2024, 3, 10)},
                      SundayCase{"Wednesday", Day(2024, 3, 13), Day(2024, 3, 10)},
                      SundayCase{"Saturday", Day(2024, 3, 16), Day(2024, 3, 10)},
                      SundayCase{"TimeOfDayKept", Day(2024, 3, 13) + 0.75,
                                 Day(2024, 3, 10) + 0.75}),
    RowName<SundayCase>);

TEST_F(GanttWeekScale, HeadsEachWeekWithItsSundayAndDotsTheMonthsThroughTheBars) {
    Open({Dated("Anchor", 0, Date(2024, 3, 13), 1)});
    ShowView();
    const std::vector<std::string> texts = Drawn("text");
    // The week of March 31 is the fourth column, 50 + 3 * 10 = 80, and still counts as March
    // although it holds April 1. April's heading stands over the week whose Sunday is April 7, at
    // 90.
    for (const char* item : {"text 51 1 Mar - 24", "text 51 11  10 ", "text 61 11  17 ",
                             "text 81 11  31 ", "text 91 11  7 ", "text 91 1 Apr - 24"}) {
        EXPECT_TRUE(Has(texts, item)) << item;
    }
    const std::vector<std::string> lines = Drawn("line");
    EXPECT_TRUE(Has(lines, "line 90 0 90 20 black"));
    EXPECT_TRUE(Has(lines, "line 90 20 90 140 black dot"));
    // The first month begins at the chart's left edge and gets no divider of its own.
    EXPECT_TRUE(Starting(lines, "line 50 0 ").empty());
}

TEST_F(GanttWeekScale, PlacesBarsByCalendarDaysInTheirWeeks) {
    Open({Dated("Anchor", 0, Date(2024, 3, 13), 1), Dated("Spanning", 1, Date(2024, 3, 19), 11),
          Dated("LastSaturday", 2, Date(2024, 7, 27), 30),
          Dated("Later", 3, Date(2024, 7, 28), 3)});
    EditTask(2, [](TaskRecord& task) { task.Critical = -1; });
    ShowView();
    const std::vector<std::string> boxes = Drawn("box");
    // The first three boxes drawn are not bars.
    const std::vector<std::string> bars(boxes.begin() + 3, boxes.end());
    // Counted from Sunday, March 10: March 13 is 3 days on, 50 + 4.286, drawn at 54; March 19 is 9
    // days on, drawn at 63, and its 11 days are 15.714 wide. July 27 is day 139, drawn at 249, and
    // is cut to 1 by the chart's end at 250. July 28 is day 140, which falls on that end, so Later
    // has no bar.
    EXPECT_EQ(bars,
              (std::vector<std::string>{"box 54 20 1.429 10 navy", "box 63 30 15.714 10 red w2",
                                        "box 249 40 1 10 navy"}));
}

TEST_F(GanttWeekScale, ABarBegunBeforeTheFirstWeekStartsAtTheFrame) {
    Open({Dated("Anchor", 0, Date(2024, 3, 13), 1), Dated("Running", 1, Date(2024, 3, 13), 8),
          Dated("Zero", 2, Date(2024, 3, 20), 1)});
    EditTask(3, [](TaskRecord& task) { task.Duration = 0; });
    ShowView();
    // The view now begins on March 17. Running covers March 13 to 20, so four of its eight days
    // are left: 4 * 1.429 = 5.714, starting at the frame.
    Gantt().FirstColumn = 2;
    RedrawGanttChart();
    const std::vector<std::string> boxes = Drawn("box");
    EXPECT_TRUE(Has(boxes, "box 50 30 5.714 10 navy"));
    // A task of no duration is a one-day box, the anchor's ended week no bar.
    EXPECT_TRUE(Has(boxes, "box 54 40 1.429 10 navy"));
    EXPECT_TRUE(Starting(boxes, "box 50 20 1").empty());
}

}  // namespace
}  // namespace kv::test
