/*
 * Draws the timeline's background, the shading of days off and the ruled lines, and compares what
 * lands on the chart with expected items in drawing order. Background sets the view through Show,
 * calls DrawTimelineGrid and reads the items back as text, filtered by kind. The calendar,
 * YearsShown and the canvas pens are shared state, so a test must set them before the call they
 * are meant for. A test may draw several times because each drawing starts by clearing the chart.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "model/calendar/calendar_model.h"
#include "timeline_chart_fixture.h"
#include "ui/timeline/timeline_chart.h"

namespace kv::test {
namespace {

using Texts = std::vector<std::string>;

// The standard day works 08:00 to 12:00 and 13:00 to 17:00; Saturday and Sunday are off.
class TimelineBackground : public TimelineChartTest {
  protected:
    // The header takes y = 0 to 2, so the body runs from y = 2 to 2 + `rows`. The order of the
    // words in `kinds` does not matter; the items keep the order they were drawn in.
    Texts Background(std::string_view viewKey, double start, int rows,
                     std::string_view kinds = "box line text") {
        Show(viewKey, start, rows);
        DrawTimelineGrid();
        return Drawn(kinds);
    }

    static void AddCustomDay(double date) {
        int16_t index = 0;
        InsertCustomDay(date, index);
    }
};

TEST_F(TimelineBackground, ClearsTheChartAndPutsTheLegendOffsetBack) {
    Show("TimeSheet-Week", Date(2024, 3, 10));
    // A diagonal cannot be mistaken for a grid line, so finding none afterwards shows that the
    // chart was cleared.
    Chart().Line(0, 0, 1, 1);
    Timeline().ChartLeftOffset = 3;
    DrawTimelineGrid();
    EXPECT_EQ(Timeline().ChartLeftOffset, 0);
    EXPECT_TRUE(DrawnStarting(Drawn(), "line 0 0 1 1").empty());
}

TEST_F(TimelineBackground, AWeekShadesItsDaysOffFromItsSundayThenRulesColumnsAndRows) {
    InsertHoliday(Date(2024, 3, 12));
    AddCustomDay(Date(2024, 3, 14));
    AddCustomDay(Date(2024, 3, 16));
    // Columns count from Sunday the 10th, so the holiday on the 12th is column 2 and the custom
    // days are 4 and 6. Saturday the 16th is both custom and off and gets both boxes, custom
    // first. Each column line comes in two parts, header then body, and there is none at the right
    // edge, x = 7.
    EXPECT_EQ(Background("TimeSheet-Week", Date(2024, 3, 13), 2),
              (Texts{"box 0 2 1 2 dayoff/=", "box 2 2 1 2 dayoff/=", "box 4 2 1 2 custom/=",
                     "box 6 2 1 2 custom/=", "box 6 2 1 2 dayoff/=", "line 0 0 0 2 grey",
                     "line 0 2 0 4 grey",    "line 1 0 1 2 grey",    "line 1 2 1 4 grey",
                     "line 2 0 2 2 grey",    "line 2 2 2 4 grey",    "line 3 0 3 2 grey",
                     "line 3 2 3 4 grey",    "line 4 0 4 2 grey",    "line 4 2 4 4 grey",
                     "line 5 0 5 2 grey",    "line 5 2 5 4 grey",    "line 6 0 6 2 grey",
                     "line 6 2 6 4 grey",    "line 0 1 7 1 grey",    "line 0 2 7 2 grey w2",
                     "line 0 3 7 3 grey"}));
    // Drawing the grid works out the Sunday for itself and leaves the shared date alone;
    // DrawTimelineChart is the call that moves it.
    EXPECT_EQ(Shared().ViewStartDate, Date(2024, 3, 13));
}

TEST_F(TimelineBackground, AMonthStartGetsADoubledBlackLineThroughTheBody) {
    // From 20 March the 1st of April is the thirteenth column.
    const Texts lines = Background("TimeSheet-Month", Date(2024, 3, 20), 3, "line");
    // Without a space after 12 the prefix also picks up the second line, 0.1 column to the right.
    // The search for column 11 ends in a space to match that x alone.
    EXPECT_EQ(DrawnStarting(lines, "line 12"),
              (Texts{"line 12 0 12 2 grey", "line 12 2 12 5 black", "line 12.1 0 12.1 2 grey",
                     "line 12.1 2 12.1 5 black"}));
    EXPECT_EQ(DrawnStarting(lines, "line 11 "),
              (Texts{"line 11 0 11 2 grey", "line 11 2 11 5 grey"}));
    EXPECT_EQ(std::ranges::count_if(lines, [](auto& l) { return l.ends_with("black"); }), 2);
}

TEST_F(TimelineBackground, TheDayScaleShadesTheQuarterHoursOutsideTheShifts) {
    const Texts boxes = Background("TimeSheet-Day", Date(2024, 3, 13), 3, "box");
    // 06:00 to 08:00, 12:00 to 13:00 and 17:00 to 18:00.
    ASSERT_EQ(boxes.size(), 16U);
    // An hour is one column, so a quarter-hour is 0.25 wide: 8 boxes before the first shift, then
    // 4 for the break from x = 6 and 4 after work from x = 11.
    EXPECT_EQ(boxes[0], "box 0 2 0.25 3 dayoff/=");
    EXPECT_EQ(boxes[7], "box 1.75 2 0.25 3 dayoff/=");
    EXPECT_EQ(boxes[8], "box 6 2 0.25 3 dayoff/=");
    EXPECT_EQ(boxes[15], "box 11.75 2 0.25 3 dayoff/=");
    InsertHoliday(Date(2024, 3, 31));
    const Texts holiday = Background("TimeSheet-Day", Date(2024, 3, 31), 3);
    // This Sunday is also a holiday, yet each quarter-hour is shaded once: 12 hours of 4 give 48.
    EXPECT_EQ(DrawnStarting(holiday, "box").size(), 48U);
    // Hour columns mark no month start.
    EXPECT_EQ(std::ranges::count_if(holiday, [](auto& l) { return l.ends_with("black"); }), 0);
}

TEST_F(TimelineBackground, TheQuarterCountsItsDaysAndLabelsMonthsAndSundays) {
    // November 2009 to January 2010: 92 days; the 1st of November is a Sunday.
    const Texts drawn = Background("TimeSheet-Quarter", Date(2009, 11, 20), 3);
    EXPECT_EQ(Timeline().QuarterDayCount, 92);
    EXPECT_EQ(Shared().TimeSheetQuarterDayCount, 92);
    EXPECT_EQ(Timeline().TimelineColumns, 12);
    const Texts opening(drawn.begin(), drawn.begin() + 14);
    // A day is 12 / 92 = 0.13 column, so December starts at 30 * 12 / 92 = 3.913 and its label
    // stands 1.5 further right at 5.413. All months come first, then the days off from left to
    // right; a Sunday also gets a line and its number, while Saturday the 7th, at 0.783, gets only
    // its boxes.
    EXPECT_EQ(opening, (Texts{"line 0 0 0 2 grey", "line 0 2 0 5 grey", "text 1.5 0 Nov  2009",
                              "line 3.913 0 3.913 1 grey", "text 5.413 0 Dec  2009",
                              "line 7.957 0 7.957 1 grey", "text 9.457 0 Jan  2010",
                              "box 0 2 0.13 3 dayoff/=", "box 0 2 0.13 3 grey", "line 0 1 0 2 grey",
                              "line 0 2 0 5 grey", "text 0 1  1",
                              "box 0.783 2 0.13 3 dayoff/=", "box 0.783 2 0.13 3 grey"}));
    // Sundays the 24th and 31st of January: only the first has room for its number.
    EXPECT_EQ(DrawnStarting(drawn, "text 10.957"), Texts{"text 10.957 1  24"});
    // The 31st is day 91 from the start, 91 * 12 / 92 = 11.87. Its line is drawn even though the
    // number is left out.
    EXPECT_EQ(DrawnStarting(drawn, "line 11.87"),
              (Texts{"line 11.87 1 11.87 2 grey", "line 11.87 2 11.87 5 grey"}));
    EXPECT_TRUE(DrawnStarting(drawn, "text 11.87").empty());
}

TEST_F(TimelineBackground, ALeapYearsFirstQuarterHasNinetyOneDays) {
    const Texts lines = Background("TimeSheet-Quarter", Date(2024, 1, 31), 3, "line");
    EXPECT_EQ(Timeline().QuarterDayCount, 91);
    // The first two lines are the left edge in its two parts, so the month boundaries start at
    // index 2: after 31 days, then after 31 + 29 = 60.
    EXPECT_EQ(lines[2],
              "line " + Number(12 * 31 / 91.0) + " 0 " + Number(12 * 31 / 91.0) + " 1 grey");
    EXPECT_EQ(lines[3],
              "line " + Number(12 * 60 / 91.0) + " 0 " + Number(12 * 60 / 91.0) + " 1 grey");
}

TEST_F(TimelineBackground, AYearDrawsALineAtEachMonthStart) {
    Shared().YearsShown = 1;
    const Texts one = Background("TimeSheet-Year", Date(2024, 3, 20), 3, "line");
    EXPECT_EQ(Timeline().TimelineColumns, 12);
    // 12 months of two lines, then the row lines.
    ASSERT_EQ(one.size(), 24U + 4);
    // February's 31 days before April are not counted here: the second month starts 31 days after
    // 1 March, at 31 / 30.41 = 1.019.
    EXPECT_EQ(one[2], "line 1.019 0 1.019 2 grey");
    Shared().YearsShown = 2;
    const Texts two = Background("TimeSheet-Year", Date(2024, 3, 20), 3, "line");
    EXPECT_EQ(Timeline().TimelineColumns, 24);
    ASSERT_EQ(two.size(), 48U + 4);
    // The thirteenth month at 365 / 30.41 days.
    EXPECT_EQ(two[24], "line 12.003 0 12.003 2 grey");
    EXPECT_EQ(two.back(), "line 0 4 24 4 grey");
}

TEST_F(TimelineBackground, OneRowGetsTheHeaderLinesAndThePensComeBack) {
    Chart().SetDrawWidth(3);
    Chart().SetFillStyle(FillStyle::Solid);
    const Texts lines = Background("TimeSheet-Week", Date(2024, 3, 10), 1, "line");
    // The prefix ends in the full width of 7, which keeps the column lines out. The line under the
    // header is two wide, so the draw width has to be put back afterwards.
    EXPECT_EQ(DrawnStarting(lines, "line 0 1 7"), Texts{"line 0 1 7 1 grey"});
    EXPECT_EQ(DrawnStarting(lines, "line 0 2 7"), Texts{"line 0 2 7 2 grey w2"});
    EXPECT_EQ(DrawnStarting(lines, "line 0 3 7").size(), 0U);
    EXPECT_EQ(Chart().DrawWidth(), 3);
    EXPECT_EQ(Chart().GetFillStyle(), FillStyle::Solid);
}

}  // namespace
}  // namespace kv::test
