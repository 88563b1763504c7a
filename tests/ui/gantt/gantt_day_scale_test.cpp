/*
 * Checks what the Gantt chart draws when one column is one day: the month and day headings, the
 * grid lines, the task bars with their fills, and the title. Task 1 fixes the date of the first
 * column, which is why the tests put an "Anchor" task first. Column n starts at x = 50 + 10 * (n -
 * 1) and row n at y = 20 + 10 * (n - 1), and the expected texts are worked out from these two
 * rules. Options and task edits are made before ShowView, which does the drawing.
 */
#include "ui/gantt/gantt_day_scale.h"

#include <gtest/gtest.h>

#include "model/calendar/calendar_model.h"
#include "model/calendar/calendar_state.h"
#include "tests/ui/gantt/gantt_fixture.h"
#include "ui/gantt/gantt_frame.h"
#include "ui/gantt/gantt_panes.h"

namespace kv::test {
namespace {

class GanttDayScale : public GanttTest {
  protected:
    GanttDayScale() {
        CalendarState& calendar = Calendar();
        for (int weekday = 1; weekday <= 7; ++weekday) {
            // Weekdays count from 1 for Sunday to 7 for Saturday, and -1 stands for true. The base
            // constructor has already run, so this adds to a prepared program.
            calendar.WeekdayTable[weekday].Weekend = weekday == 1 || weekday == 7 ? -1 : 0;
        }
    }
};

TEST_F(GanttDayScale, HeadsEachDayWithItsNumberAndLetterAndMarksDaysOff) {
    Open({Dated("Anchor", 0, Date(2024, 3, 15), 1)});
    InsertHoliday(Date(2024, 3, 18));
    ShowView();
    const std::vector<std::string> texts = Drawn("text");
    // 15 March 2024 is a Friday. The 16th and 17th are marked as weekend and Monday the 18th as
    // the holiday, so letters start again with T at column 5. The day number carries a leading
    // space of its own, hence the two spaces before it.
    for (const char* item :
         {"text 51 1 Mar - 24", "text 51 11  15", "text 52 15 F", "text 61 11  16", "text 62 15 -",
          "text 72 15 -", "text 82 15 -", "text 92 15 T", "text 102 15 W", "text 112 15 Th"}) {
        EXPECT_TRUE(Has(texts, item)) << item;
    }
    const std::vector<std::string> lines = Drawn("box line");
    // The dotted lines at 70 and 140 are the left edges of columns 3 and 10, which are the Sundays
    // 17 and 24 March.
    for (const char* item : {"box 50 0 200 20 black", "line 50 10 250 10 black",
                             "line 60 10 60 20 black", "line 70 20 70 140 black dot",
                             "line 140 20 140 140 black dot", "box 50 20 200 120 black"}) {
        EXPECT_TRUE(Has(lines, item)) << item;
    }
}

struct MonthCase {
    const char* name;
    double start;
    std::vector<std::string> labels;
    double monthLine;
};

class GanttDayMonths : public GanttDayScale, public ::testing::WithParamInterface<MonthCase> {};

TEST_P(GanttDayMonths, LabelColumnOneBeforeThe25thAndNoMonthInTheLastThreeColumns) {
    const MonthCase& c = GetParam();
    Open({Dated("Anchor", 0, c.start, 1)});
    ShowView();
    std::vector<std::string> labels;
    for (const std::string& text : Drawn("text")) {
        // Month labels are the texts that hold the year this way; the dash of a day off is not
        // followed by a year, so it is not picked up.
        if (text.find(" - 24") != std::string::npos) {
            labels.push_back(text);
        }
    }
    EXPECT_EQ(labels, c.labels);
    const std::string x = Number(c.monthLine);
    const std::vector<std::string> lines = Drawn("line");
    EXPECT_TRUE(Has(lines, "line " + x + " 0 " + x + " 20 black"));
    EXPECT_TRUE(Has(lines, "line " + x + " 20 " + x + " 140 black"));
}

// 1 April is 8 days after the 24th, so it falls in column 9 at x 130, and its label stands one
// unit in, at 131. From 13 March it is 19 days on, in the last column at 240: the label is left
// out there, but the month line is still drawn.
INSTANTIATE_TEST_SUITE_P(
    Starts, GanttDayMonths,
    ::testing::Values(
        MonthCase{"The24th", Day(2024, 3, 24), {"text 51 1 Mar - 24", "text 131 1 Apr - 24"}, 130},
        MonthCase{"The25th", Day(2024, 3, 25), {"text 121 1 Apr - 24"}, 120},
        MonthCase{"MonthInTheLastColumn", Day(2024, 3, 13), {"text 51 1 Mar - 24"}, 240}),
    RowName<MonthCase>);

TEST_F(GanttDayScale, EachTaskGetsOneBarCutToTheColumnsShown) {
    Open({Dated("Anchor", 0, Date(2024, 3, 15), 1), Dated("Before", 1, Date(2024, 3, 13), 5),
          Dated("EndsOnFirstDay", 2, Date(2024, 3, 10), 6), Dated("Late", 3, Date(2024, 4, 3), 10),
          Dated("Milestone", 4, Date(2024, 3, 20), 1), Dated("Critical", 5, Date(2024, 3, 16), 3),
          Dated("Ended", 6, Date(2024, 3, 1), 3)});
    // Zero duration is what turns the fifth task from a bar into a diamond, drawn as four lines
    // and not as a box.
    EditTask(5, [](TaskRecord& task) {
        task.Duration = 0;
        task.DurationUnits = 0;
    });
    EditTask(6, [](TaskRecord& task) { task.Critical = -1; });
    ShowView();
    // The first three boxes are the frames of the list, the header and the chart. "Before" runs 13
    // to 17 March and keeps the three days from the 15th; "Late" starts 19 days on and keeps one;
    // "Ended" gets no box. The order is that of drawing, which follows the first shown column, so
    // "Critical" in column 2 comes ahead of "Late" in column 20.
    EXPECT_EQ(Drawn("box"),
              (std::vector<std::string>{"box 0 20 50 120 black", "box 50 0 200 20 black",
                                        "box 50 20 200 120 black", "box 50 20 10 10 navy",
                                        "box 50 30 30 10 navy", "box 50 40 10 10 navy",
                                        "box 60 70 30 10 red w2", "box 240 50 10 10 navy"}));
    const std::vector<std::string> lines = Drawn("line");
    for (const char* leg : {"line 100 65 105 60 navy", "line 105 60 110 65 navy",
                            "line 110 65 105 70 navy", "line 105 70 100 65 navy"}) {
        EXPECT_TRUE(Has(lines, leg)) << leg;
    }
}

struct FillCase {
    const char* name;
    bool marked;
    int16_t percent;
    bool critical;
    const char* bar;
};

class GanttDayFills : public GanttDayScale, public ::testing::WithParamInterface<FillCase> {};

TEST_P(GanttDayFills, FollowThePercentCompleteOnlyWithMarkCompletion) {
    const FillCase& c = GetParam();
    Open({Dated("Anchor", 0, Date(2024, 3, 15), 10)});
    SetPercentComplete(1, c.percent);
    EditTask(1, [&c](TaskRecord& task) { task.Critical = c.critical ? -1 : 0; });
    F_MAIN1().m1_MarkGanttCompletion.SetChecked(c.marked);
    PictureBox& canvas = Canvas();
    // A fill colour that no bar uses, so that the checks below can tell whether drawing put back
    // the canvas settings it changed.
    canvas.SetFillColor(QBColor(14));
    ShowView();
    EXPECT_TRUE(Has(Drawn("box"), c.bar));
    EXPECT_EQ(canvas.DrawWidth(), 1);
    EXPECT_EQ(canvas.GetFillStyle(), FillStyle::Transparent);
    EXPECT_EQ(canvas.FillColor(), QBColor(14));
    EXPECT_EQ(canvas.GetDrawStyle(), DrawStyle::Solid);
}

INSTANTIATE_TEST_SUITE_P(
    Percents, GanttDayFills,
    ::testing::Values(FillCase{"DoneIsSolid", true, 100, false, "box 50 20 100 10 navy /="},
                      FillCase{"BegunIsCrossed", true, 40, false, "box 50 20 100 10 navy /x"},
                      FillCase{"NotBegunIsOpen", true, 0, false, "box 50 20 100 10 navy"},
                      FillCase{"UnmarkedIsOpen", false, 100, false, "box 50 20 100 10 navy"},
                      FillCase{"CriticalDoneIsSolidRed", true, 100, true,
                               "box 50 20 100 10 red w2 /="}),
    RowName<FillCase>);

TEST_F(GanttDayScale, TheTitleStandsOnlyOverTheChartsFirstColumn) {
    Open({Dated("Anchor", 0, Date(2024, 3, 15), 30)});
    ShowView();
    EXPECT_TRUE(Has(Drawn("text"), "text 0 -5 Project : gantt"));
    Gantt().FirstColumn = 2;
    RedrawGanttChart();
    // An empty result also shows that the redraw removed the title drawn by ShowView.
    EXPECT_TRUE(Starting(Drawn("text"), "text 0 -5").empty());
}

}  // namespace
}  // namespace kv::test
