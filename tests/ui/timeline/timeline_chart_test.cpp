/*
 * Covers the timeline's caption and header texts, and the drawing of the whole chart. Caption and
 * Header work straight on a period without touching the canvas, while DrawChart runs
 * DrawTimelineChart on the shared view state that Show has set up. DrawTimelineChart takes its
 * start date by reference and may change it, and it also updates the column count and the caption
 * label. The tests therefore check the state left behind as well as the items drawn.
 */
#include "ui/timeline/timeline_chart.h"

#include <gtest/gtest.h>

#include "model/planning/label_rows.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/custom_days.h"
#include "timeline_chart_fixture.h"
#include "ui/timeline/time_scale_header.h"

namespace kv::test {
namespace {

using Texts = std::vector<std::string>;

class TimelineChart : public TimelineChartTest {
  protected:
    static std::string Caption(std::string_view viewKey, double start) {
        return TimeScaleCaption(*ChartPeriod(ChartScaleOf(viewKey), start));
    }

    // Header texts as "x y text", picked by their places in the list.
    static Texts Header(std::string_view viewKey, double start, std::vector<size_t> picked) {
        // The total comes first in the result, so a test sees missing or extra texts even where it
        // picks only a few of them.
        const std::vector<HeaderText> texts = TimeScaleHeaderTexts(
            *ChartPeriod(ChartScaleOf(viewKey), start), 0, kTimelineWindowHeader);
        Texts shown = {std::to_string(texts.size()) + " texts"};
        for (size_t index : picked) {
            const HeaderText& text = texts.at(index);
            shown.push_back(Number(text.x) + " " + Number(text.y) + " " + text.text);
        }
        return shown;
    }

    // Hands over the shared date itself, not a copy, so a change of the start is kept in the view
    // state.
    void DrawChart() { DrawTimelineChart(Shared().ViewStartDate); }
};

TEST_F(TimelineChart, TheCaptionNamesThePeriod) {
    struct Row {
        const char* key;
        double start;
        const char* caption;
    };
    // A month view spans 31 days: from 15 March it reaches into April, from 1 March it ends on the
    // 31st, and from 1 April its last day is 1 May. The week gives only the year of its first day,
    // although this one runs into 2025.
    const Row rows[] = {
        {"TimeSheet-Month", Date(2024, 3, 15), "Mar  2024 -> Apr  2024"},
        {"TimeSheet-Month", Date(2024, 3, 1), "Mar  2024"},
        {"TimeSheet-Month", Date(2024, 4, 1), "Apr  2024 -> May  2024"},
        {"TimeSheet-Week", Date(2024, 12, 29), " 2024"},
        {"TimeSheet-Day", Date(2024, 3, 13), "3/13/2024"},
        {"TimeSheet-Quarter", Date(2024, 3, 13), ""},
        {"TimeSheet-Year", Date(2024, 3, 13), ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Caption(row.key, row.start), row.caption) << row.key;
    }
}

TEST_F(TimelineChart, MonthAndWeekHeadersShowEachDay) {
    // From Thursday 28 March: the 1st of April is the fifth column.
    EXPECT_EQ(Header("TimeSheet-Month", Date(2024, 3, 28), {0, 1, 8, 9, 61}),
              (Texts{"62 texts", "0.1 0 28", "0.3 1 T", "4.3 0 1", "4.3 1 M", "30.3 1 S"}));
    EXPECT_EQ(Header("TimeSheet-Week", Date(2024, 3, 10), {0, 1, 12, 13}),
              (Texts{"14 texts", "0.2 0 Mar - 10", "0.4 1 Sun", "6.2 0 Mar - 16", "6.4 1 Sat"}));
}

TEST_F(TimelineChart, YearHeadersLabelEachMonthStart) {
    // January 2025 is day 307 from 1 March 2024.
    Shared().YearsShown = 1;
    // Days count from 1 for 1 March and 30 make a column, with 0.1 added: 1 / 30 + 0.1 = 0.133 and
    // 307 / 30 + 0.1 = 10.333. With two years shown the labels shrink to a two-digit year and a
    // single letter.
    EXPECT_EQ(Header("TimeSheet-Year", Date(2024, 3, 20), {0, 1, 20, 21}),
              (Texts{"24 texts", "0.133 0 2024", "0.133 1 Mar", "10.333 0 2025", "10.333 1 Jan"}));
    Shared().YearsShown = 2;
    EXPECT_EQ(Header("TimeSheet-Year", Date(2024, 3, 20), {0, 1, 20, 21, 46, 47}),
              (Texts{"48 texts", "0.133 0 24", "0.133 1 M", "10.333 0 25", "10.333 1 J",
                     "23.533 0 26", "23.533 1 F"}));
    EXPECT_EQ(Header("TimeSheet-Quarter", Date(2024, 3, 20), {}), Texts{"0 texts"});
}

TEST_F(TimelineChart, DayHeadersShowTheHoursAndNoonAndMidnightWhenShown) {
    // The standard day shows 06:00 to 18:00: noon, no midnight.
    EXPECT_EQ(Header("TimeSheet-Day", Date(2024, 3, 13), {0, 6, 7, 8, 12}),
              (Texts{"13 texts", "0 1  6", "6.1 0 PM", "6 1  12", "7 1  1", "11 1  5"}));
    // A shift from 05:00 shows hours from midnight on.
    const double custom = Date(2024, 3, 14);
    // The numbers are quarter-hours of the whole day: 05:00 is 5 * 4 = 20, and 67 is the last one
    // before 17:00, 17 * 4 - 1.
    InsertOneShiftDay(custom, "05:00 AM", 20, "05:00 PM", 67);
    EXPECT_EQ(Header("TimeSheet-Day", custom, {0, 1, 13, 14, 19}),
              (Texts{"20 texts", "0.1 0 AM", "0 1  12", "12.1 0 PM", "12 1  12", "17 1  5"}));
}

TEST_F(TimelineChart, TheWeekMovesItsStartBackToSunday) {
    Open({Task("A")});
    const double wednesday = Date(2024, 3, 13);
    Show("TimeSheet-Week", wednesday);
    // Drawing with a local date moves only that variable. The shared date stays on Wednesday until
    // DrawChart passes it in.
    double copy = wednesday;
    DrawTimelineChart(copy);
    EXPECT_EQ(copy, wednesday - 3);
    EXPECT_EQ(Shared().ViewStartDate, wednesday);
    DrawChart();
    EXPECT_EQ(Shared().ViewStartDate, wednesday - 3);
    EXPECT_EQ(Drawn("text").front(), "text 0.2 0 Mar - 10");
}

TEST_F(TimelineChart, TheDayScaleDrawsTheViewStartDateWithItsHours) {
    Open({Task("A")});
    const double custom = Date(2024, 3, 14);
    InsertOneShiftDay(custom, "05:00 AM", 20, "05:00 PM", 67);
    Show("TimeSheet-Day", custom);
    // A wrong column count on purpose: the drawing must work out the 18 hours from midnight to
    // 18:00 again.
    Timeline().TimelineColumns = 12;
    // On the day scale the date passed in is not what gets drawn; it is overwritten with the
    // shared view start.
    double other = custom + 5;
    DrawTimelineChart(other);
    EXPECT_EQ(other, custom);
    EXPECT_EQ(Timeline().TimelineColumns, 18);
    EXPECT_EQ(F_Timeline2().Label1.Caption(), "3/14/2024");
}

TEST_F(TimelineChart, TheHeaderComesBeforeTheBarsInTheCanvasFontAndColour) {
    Open({Task("A")});
    Show("TimeSheet-Week", Date(2024, 3, 10));
    Chart().SetForeColor(QBColor(8));
    DrawChart();
    const std::vector<DrawItem>& items = Chart().Items();
    // Seven days of two texts, then the one bar. There are no background items among them, so this
    // call does not draw the grid.
    ASSERT_EQ(items.size(), 15U);
    for (size_t i = 0; i < 14; ++i) {
        EXPECT_EQ(std::get<DrawnText>(items[i]).color, QBColor(8));
        EXPECT_EQ(std::get<DrawnText>(items[i]).font, Chart().GetFont());
    }
    EXPECT_TRUE(std::holds_alternative<DrawnBox>(items[14]));
}

// A scroll moves the top row, not the cursor: the task the cursor stands on stays current.
TEST_F(TimelineChart, TheTopRowMakesNoTaskCurrent) {
    MakeProject("chart", {{"One", {Task("A", 0), Task("B", 1)}, {"Phase", "Later"}}});
    for (int16_t row = 1; row <= 2; ++row) {
        LabelRecord label = ReadLabelRecord(row);
        // Putting both headings on level 1, with the two options below, gives the four rows listed
        // further down. The options must be set before the rows are built.
        label.level = 1;
        work_.current.labels.Write(row, label);
    }
    Shared().Options.TaskNumberingStyle = 3;
    Shared().Options.DisplaySummaryInformation = -1;
    NormalizeCellPositions();
    Shared().Rows = RowMode::Tasks;
    BuildTimelineRows();
    Show("TimeSheet-Week", Date(2024, 3, 10));
    FlexGrid& grid = F_Timeline2().MSFlexGrid1;
    // The rows: Phase, A, Later, B.
    for (const int topRow : {1, 2, 3, 4}) {
        // Made current again on each pass, so that one top row cannot hide the effect of another.
        // With B at the top, task 1 must still be the current one.
        MakeTaskCurrentForTest(Shared(), 1);
        grid.SetTopRow(topRow);
        Chart().Cls();
        DrawChart();
        EXPECT_EQ(Shared().CurrentTask, 1) << topRow;
    }
}

}  // namespace
}  // namespace kv::test
