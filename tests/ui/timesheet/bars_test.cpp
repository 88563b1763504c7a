/*
 * Checks where the time sheet places task bars, in two ways. BarOf asks for the calculated boxes
 * and label position of one task, while Bars draws the chart and returns the recorded boxes and
 * texts. Both show the view first, because the period and its columns depend on it. Positions are
 * the legend's width plus the columns since the period's start, and part days are counted in 32nds
 * by working quarter-hours. An end unit is included, so unit 7 ends after eight quarters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/calendar/calendar_model.h"
#include "model/calendar/timescale_dates.h"
#include "timesheet_fixture.h"
#include "ui/timesheet/timesheet_bars.h"
#include "ui/timesheet/timesheet_chart.h"

namespace kv::test {
namespace {

using Texts = std::vector<std::string>;

// The standard day works 08:00 to 12:00 and 13:00 to 17:00 (32 quarter-hours, working numbers
// 0 to 15 in the morning); Saturday and Sunday are off. Today is Friday 15 March 2024.
class BarsTest : public TimeSheetTest {
  protected:
    // Units are working quarter-hours counted from 0, so a full day runs from 0 to 31.
    static TaskRecord Span(double start, int16_t startUnit, double end, int16_t endUnit) {
        TaskRecord task;
        task.Start = start;
        task.StartUnit = startUnit;
        task.End = end;
        task.EndUnit = endUnit;
        task.Duration = 1;
        return task;
    }

    TimeSheetBar BarOf(std::string_view viewKey, double start, const TaskRecord& task) {
        Show(viewKey, start);
        // The chart moves a week's start to its Sunday.
        const double from = viewKey == "TimeSheet-Week" ? SundayOnOrBefore(start) : start;
        const std::optional<TimeSheetBar> bar = TimeSheetBarOf(TimeSheetPeriodFrom(from), task);
        EXPECT_TRUE(bar.has_value());
        // An absent bar fails the expectation above and yields an empty one here, so the caller
        // must check the number of boxes before it reads the first.
        return bar.value_or(TimeSheetBar{});
    }

    Texts Bars(std::string_view viewKey, double start) {
        Show(viewKey, start);
        Grid().Cls();
        double date = start;
        DrawTimeSheetChart(date);
        return Drawn("box text");
    }

    // Leaves out the texts, so that tests of bars do not depend on labels.
    static Texts Boxes(const Texts& drawn) {
        Texts boxes;
        for (const std::string& item : drawn) {
            if (item.starts_with("box")) {
                boxes.push_back(item);
            }
        }
        return boxes;
    }
};

TEST_F(BarsTest, AMonthBarCountsPartDaysByTheirWorkingQuarterHours) {
    Open({Task("A")});
    // Monday 11 March from its 17th working quarter-hour to the 8th of Wednesday.
    const TimeSheetBar bar = BarOf("TimeSheet-Month", Date(2024, 3, 4),
                                   Span(Date(2024, 3, 11), 16, Date(2024, 3, 13), 7));
    ASSERT_EQ(bar.boxes.size(), 1U);
    // Monday is 7 days after the start and unit 16 is half a day, hence 7.5. The end is 9 + 8/32 =
    // 9.25, which gives the width of 1.75. The label starts 0.2 after the bar, and its room ends 2
    // columns before the right edge.
    EXPECT_DOUBLE_EQ(bar.boxes[0].x, 10 + 7.5);
    EXPECT_DOUBLE_EQ(bar.boxes[0].width, 1.75);
    EXPECT_DOUBLE_EQ(bar.labelX, 10 + 7.5 + 1.75 + 0.2);
    EXPECT_DOUBLE_EQ(bar.labelRoom, 10 + 31 - 2 - (10 + 7.5 + 1.75));
}

TEST_F(BarsTest, AWeekBarStartsOnItsFirstWorkingDayAndCountsDaysOffInside) {
    Open({Task("A")});
    InsertHoliday(Date(2024, 3, 12));
    // Saturday 9 to Tuesday 12 March, Tuesday a holiday; the week runs from Sunday 10.
    const TimeSheetBar bar = BarOf("TimeSheet-Week", Date(2024, 3, 13),
                                   Span(Date(2024, 3, 9), 0, Date(2024, 3, 12), 31));
    // Saturday lies before the week and Sunday is off, so the bar starts in Monday's column, 1.
    // Tuesday's holiday still counts at the end, which makes it 2 wide.
    EXPECT_EQ(bar.boxes, (std::vector<TimeSheetBox>{{2 + 1, 2}}));
}

TEST_F(BarsTest, ABarOfDaysOffOnlyStandsAtItsFirstDayNeverInTheLegend) {
    Open({Task("A")});
    const TimeSheetBar bar = BarOf("TimeSheet-Week", Date(2024, 3, 13),
                                   Span(Date(2024, 3, 16), 0, Date(2024, 3, 17), 31));
    // Saturday 16 is the week's seventh column.
    EXPECT_EQ(bar.boxes, (std::vector<TimeSheetBox>{{2 + 6, 1}}));
}

TEST_F(BarsTest, AQuarterBarWhosePartsOverlapIsATenthOfAColumn) {
    Open({Task("A")});
    const TimeSheetBar bar = BarOf("TimeSheet-Quarter", Date(2024, 3, 1),
                                   Span(Date(2024, 3, 4), 30, Date(2024, 3, 4), 2));
    // Start unit 30 lies behind end unit 2 on the same day, so the calculated width would be
    // negative and the least width of 0.1 is used.
    ASSERT_EQ(bar.boxes.size(), 1U);
    EXPECT_DOUBLE_EQ(bar.boxes[0].width, 0.1);
    EXPECT_DOUBLE_EQ(bar.boxes[0].x, 4 + (3 + 30 / 32.0) * 12 / 92);
}

TEST_F(BarsTest, AYearShowsTheDaysFromTheFirstOfItsMonth) {
    Open({Task("A")});
    Show("TimeSheet-Year", Date(2009, 1, 20));
    const TimeSheetPeriod period = TimeSheetPeriodFrom(Date(2009, 1, 20));
    // The period covers 2009 from 1 January although it was asked for from the 20th; a task
    // starting on 1 January 2010 lies outside and gives no bar.
    EXPECT_FALSE(TimeSheetBarOf(period, Span(Date(2010, 1, 1), 0, Date(2010, 1, 5), 31)));
    const std::optional<TimeSheetBar> last =
        TimeSheetBarOf(period, Span(Date(2009, 12, 1), 0, Date(2009, 12, 31), 31));
    ASSERT_TRUE(last);
    // Columns here are 30 days wide, whatever the month's length. 334 days pass before 1 December,
    // and its 31 days make slightly more than one column.
    EXPECT_DOUBLE_EQ(last->boxes[0].x, 3 + 334 / 30.0);
    EXPECT_DOUBLE_EQ(last->boxes[0].width, 31 / 30.0);
}

TEST_F(BarsTest, ADayBarSplitsAtTheLunchBreak) {
    Open({Task("A")});
    // Working numbers 8 to 23: 10:00 to 12:00 and 13:00 to 15:00.
    const TimeSheetBar bar = BarOf("TimeSheet-Day", Date(2024, 3, 13),
                                   Span(Date(2024, 3, 13), 8, Date(2024, 3, 13), 23));
    // Hour columns from 6:00; the legend is 4 wide.
    EXPECT_EQ(bar.boxes, (std::vector<TimeSheetBox>{{4 + 4, 2}, {4 + 7, 2}}));
    // The label follows the second box, which ends at 15:00, nine hours after 6:00.
    EXPECT_DOUBLE_EQ(bar.labelX, 4 + 9 + 0.2);
}

TEST_F(BarsTest, APlanBarIsBlueAndHighlightFollowsTheImportantOption) {
    Open({Task("Critical"), Task("Important", 1)});
    EditTask(1, [](TaskRecord& t) { t.Critical = -1; });
    EditTask(2, [](TaskRecord& t) { t.Important = -1; });
    F_MAIN1().m1_TimelineShowTaskDescription.SetChecked(false);
    Texts boxes = Boxes(Bars("TimeSheet-Week", Date(2024, 3, 13)));
    // Both tasks lie on Friday, column 5, so x is 2 + 5 = 7. Each row puts its bar 0.2 below the
    // row's top. With the option off the critical task is highlighted; with it on, the important
    // one is instead.
    EXPECT_EQ(boxes, (Texts{"box 7 2.2 1 0.6 red/pink", "box 7 3.2 1 0.6 blue/lilac"}));
    F_MAIN1().m1_IndicateImportant.SetChecked(true);
    boxes = Boxes(Bars("TimeSheet-Week", Date(2024, 3, 13)));
    EXPECT_EQ(boxes, (Texts{"box 7 2.2 1 0.6 blue/lilac", "box 7 3.2 1 0.6 red/pink"}));
}

TEST_F(BarsTest, MarkCompletionAddsTheCompletedAndTheOverduePart) {
    Open({Task("A")});
    F_MAIN1().m1_TimelineShowTaskDescription.SetChecked(false);
    EditTask(1, [&](TaskRecord& t) {
        t.Start = Date(2024, 3, 11);
        t.StartUnit = 0;
        t.End = Date(2024, 3, 22);
        t.EndUnit = 31;
        t.ProgressDate = Date(2024, 3, 13);
        t.ProgressUnit = 15;
    });
    SetPercentComplete(1, 40);
    F_MAIN1().m1_TimeSheetMarkCompletion.SetChecked(false);
    EXPECT_EQ(Boxes(Bars("TimeSheet-Month", Date(2024, 3, 4))).size(), 1U);
    F_MAIN1().m1_TimeSheetMarkCompletion.SetChecked(true);
    // The plan starts 7 days in and covers 12. Completion ends after unit 15 on day 9, at 9.5, so
    // it is 2.5 wide. The overdue part runs from 9 + 15/32 to today's first quarter at 11 + 1/32,
    // which is 1.563.
    EXPECT_EQ(Boxes(Bars("TimeSheet-Month", Date(2024, 3, 4))),
              (Texts{"box 17 2.2 12 0.6 blue/lilac", "box 17 2.4 2.5 0.2 black/green",
                     "box 19.469 2.4 1.563 0.2 black/yellow"}));
    // Today after the planned end: the overdue part stops there.
    EditTask(1, [&](TaskRecord& t) { t.End = Date(2024, 3, 14); });
    // The plan now ends with the last quarter of 14 March, at 11 whole days: 11 - 9.469 = 1.531.
    EXPECT_EQ(Boxes(Bars("TimeSheet-Month", Date(2024, 3, 4))).back(),
              "box 19.469 2.4 1.531 0.2 black/yellow");
    // Progress up to today: nothing overdue.
    EditTask(1, [&](TaskRecord& t) { t.ProgressDate = Date(2024, 3, 15); });
    EXPECT_EQ(Boxes(Bars("TimeSheet-Month", Date(2024, 3, 4))).size(), 2U);
}

TEST_F(BarsTest, ACompletedPartBeforeThePeriodHidesTheOverduePartToo) {
    Open({Task("A")});
    F_MAIN1().m1_TimeSheetMarkCompletion.SetChecked(true);
    EditTask(1, [&](TaskRecord& t) {
        t.Start = Date(2024, 2, 26);
        t.End = Date(2024, 3, 22);
        t.ProgressDate = Date(2024, 3, 1);
        t.ProgressUnit = 31;
    });
    SetPercentComplete(1, 20);
    // Progress ended on 1 March, before the first column, so only the plan bar remains, although
    // today lies after that progress.
    EXPECT_EQ(Boxes(Bars("TimeSheet-Month", Date(2024, 3, 4))).size(), 1U);
}

TEST_F(BarsTest, ALabelIsBoldAtTheRowsTopAndCutToItsRoom) {
    Open({Task("A short name")});
    F_MAIN1().m1_TimelineShowTaskDescription.SetChecked(true);
    Texts texts = Bars("TimeSheet-Month", Date(2024, 3, 4));
    EXPECT_TRUE(Has(texts, "text 22.2 2 bold A short name "));
    // 75 wide letters exceed the room, so this label has to be cut.
    EditTask(1, [](TaskRecord& t) { t.Description = std::string(75, 'W'); });
    texts = Bars("TimeSheet-Month", Date(2024, 3, 4));
    const std::string& label = texts.back();
    EXPECT_TRUE(label.starts_with("text 22.2 2 bold W"));
    const std::string text = label.substr(std::string("text 22.2 2 bold ").size());
    // The drawn label is bold, so its width has to be measured in bold too.
    F_MAIN1().PictureGrid1.SetFontBold(true);
    // The bar ends at 22 and the room at 39, so 0.9 * 17 is available. The label must fit, while
    // one more letter would not: it is cut no shorter than needed.
    EXPECT_LT(Grid().TextWidth(text), 0.9 * (41 - 2 - 22));
    EXPECT_GE(Grid().TextWidth(text + "W"), 0.9 * (41 - 2 - 22));
}

TEST_F(BarsTest, ATaskOutsideTheShownRowsIsNotDrawn) {
    Open({Task("A"), Task("B", 1)});
    Show("TimeSheet-Month", Date(2024, 3, 4));
    // The first row is set between showing and drawing, so the steps of Bars are written out here.
    // The second task then takes the top row, at 2.2.
    TimeSheet().FirstShownRow = 2;
    Grid().Cls();
    double date = Date(2024, 3, 4);
    DrawTimeSheetChart(date);
    EXPECT_EQ(Boxes(Drawn("box")), (Texts{"box 21 2.2 1 0.6 blue/lilac"}));
}

TEST_F(BarsTest, ADayTaskWithoutWorkOnTheShownDayDrawsNoBoxNoLabelAndNoCompletion) {
    Open({Task("A")});
    F_MAIN1().m1_TimelineShowTaskDescription.SetChecked(true);
    F_MAIN1().m1_TimeSheetMarkCompletion.SetChecked(true);
    SetPercentComplete(1, 50);
    EditTask(1, [&](TaskRecord& t) {
        // 16 March is a Saturday and has no working quarter-hours to show.
        t.Start = Date(2024, 3, 16);
        t.End = Date(2024, 3, 16);
        t.ProgressDate = Date(2024, 3, 16);
    });
    // The result holds boxes and texts alike, so a single box or label from this task would raise
    // the count.
    EXPECT_EQ(Bars("TimeSheet-Day", Date(2024, 3, 16)).size(), 13U);
}

}  // namespace
}  // namespace kv::test
