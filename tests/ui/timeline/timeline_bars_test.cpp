/*
 * Draws the task bars of the timeline and checks their boxes, colours, completion strips and
 * texts. A test opens tasks, shows a period, changes records through EditTask and options through
 * the main form's menu items, and then calls Bars, which redraws and reads the chart back. The
 * menu items belong to a shared form, so the constructor unchecks them and each test checks what
 * it needs. Text is cut by measured width, which makes the font and the chart's size in twips part
 * of the expected results.
 */
#include "ui/timeline/timeline_bars.h"

#include <gtest/gtest.h>

#include "forms/f_main1.h"
#include "timeline_chart_fixture.h"
#include "ui/timeline/timeline_bar_label.h"

namespace kv::test {
namespace {

using Texts = std::vector<std::string>;

// Today is Friday 15 March 2024; the week shown runs from Sunday the 10th. Columns are 1100
// twips wide and the bold bar text 110 twips a character, so a character is 0.1 column.
class TimelineBars : public TimelineChartTest {
  protected:
    // With every option off a bar is a single box. The border and the font size are fixed because
    // the number of characters that fit depends on them.
    TimelineBars() {
        Chart().SetHasBorder(false);
        Chart().SetFontSize(10);
        for (MenuItem* item :
             {&Main().m1_IndicateImportant, &Main().m1_TimeSheetMarkCompletion,
              &Main().m1_TimelineShowTaskDescription, &Main().m1_TimelineShowTaskStartEnd,
              &Main().m1_TimelineShowTaskDuration, &Main().m1_TimelineShowTaskNotes}) {
            item->SetChecked(false);
        }
    }

    static F_MAIN1Form& Main() { return F_MAIN1(); }

    // Tasks from Monday the 11th, one a row.
    void OpenTasks(int count) {
        // Three days from Monday cover columns 1 to 4 of the week, the "box 1 2.2 3 0.6" that the
        // tests expect; 2.2 is the first row under the header plus 0.2.
        std::vector<TaskPlan> tasks;
        for (int t = 1; t <= count; ++t) {
            TaskPlan task = Task("Task " + std::to_string(t), static_cast<int16_t>(t - 1));
            task.start = mon;
            task.days = 3;
            tasks.push_back(task);
        }
        Open(tasks);
    }

    void ShowWeek(int rows = 10) {
        Show("TimeSheet-Week", sun, rows);
        // Show has set 7 units across, so this width makes one column 1100 twips.
        Chart().Move(0, 0, 7 * 1100, (2 + rows) * 300);
    }

    Texts Bars() {
        // Items stay on the canvas until it is cleared, so without this a second call would also
        // return the first drawing.
        Chart().Cls();
        DrawTimelineTaskBars(PeriodShown());
        return Drawn();
    }

    const double sun = Date(2024, 3, 10);
    const double mon = sun + 1;
};

TEST_F(TimelineBars, TheWholeBarIsRedByTheFlagTheImportantOptionNames) {
    OpenTasks(1);
    ShowWeek();
    struct Row {
        bool indicateImportant;
        int16_t critical;
        int16_t important;
        const char* bar;
    };
    // The option chooses which flag counts: Critical when it is unchecked, Important when it is
    // checked. The other flag then has no effect, as the third and fourth rows show. Set flags are
    // -1.
    const Row rows[] = {
        {false, 0, 0, "box 1 2.2 3 0.6 blue/lilac"},  {false, -1, 0, "box 1 2.2 3 0.6 red/pink"},
        {false, 0, -1, "box 1 2.2 3 0.6 blue/lilac"}, {true, -1, 0, "box 1 2.2 3 0.6 blue/lilac"},
        {true, 0, -1, "box 1 2.2 3 0.6 red/pink"},
    };
    for (const Row& row : rows) {
        Main().m1_IndicateImportant.SetChecked(row.indicateImportant);
        EditTask(1, [&](TaskRecord& task) {
            task.Critical = row.critical;
            task.Important = row.important;
        });
        EXPECT_EQ(Bars(), Texts{row.bar});
    }
}

TEST_F(TimelineBars, CompletedAndOverdueStripsFollowProgressAndToday) {
    OpenTasks(1);
    ShowWeek();
    Main().m1_TimeSheetMarkCompletion.SetChecked(true);
    const std::string whole = "box 1 2.2 3 0.6 blue/lilac";
    struct Row {
        const char* what;
        int16_t percent;
        double progress;
        int16_t progressUnit;
        double end;
        Texts drawn;
    };
    // In the first row progress stops on day 3 at unit 15. Green includes that unit and ends at 3
    // + 16 / 32 = 3.5; yellow starts where the unit begins, 3 + 15 / 32 = 3.469, and runs through
    // the first quarter-hour of today to 5.031. The two therefore overlap by 1 / 32 of a column.
    const Row rows[] = {
        {"late: green to Wednesday noon, yellow to today",
         40,
         sun + 3,
         15,
         sun + 6,
         {"box 1 2.2 6 0.6 blue/lilac", "box 1 2.4 2.5 0.2 black/green",
          "box 3.469 2.4 1.563 0.2 black/yellow"}},
        {"ended before today: yellow to the end",
         40,
         sun + 2,
         31,
         sun + 3,
         {whole, "box 1 2.4 2 0.2 black/green", "box 2.969 2.4 1.031 0.2 black/yellow"}},
        {"progress today: no yellow",
         40,
         sun + 5,
         15,
         sun + 6,
         {"box 1 2.2 6 0.6 blue/lilac", "box 1 2.4 4.5 0.2 black/green"}},
        {"at 0 %, late: neither", 0, sun + 2, 31, sun + 3, {whole}},
    };
    for (const Row& row : rows) {
        SetPercentComplete(1, row.percent);
        // Each row sets all three fields, so no row depends on the one before it.
        EditTask(1, [&](TaskRecord& task) {
            task.ProgressDate = row.progress;
            task.ProgressUnit = row.progressUnit;
            task.End = row.end;
        });
        EXPECT_EQ(Bars(), row.drawn) << row.what;
    }
    Main().m1_TimeSheetMarkCompletion.SetChecked(false);
    EXPECT_EQ(Bars(), Texts{whole});
}

TEST_F(TimelineBars, NoStripFollowsACompletedPartOutsideThePeriod) {
    OpenTasks(1);
    ShowWeek();
    Main().m1_TimeSheetMarkCompletion.SetChecked(true);
    // Progress stops a week before the period, so there is no completed box in view. The yellow
    // strip is then left out too, although the task is late. The bar itself starts at Monday, the
    // first working day shown.
    EditTask(1, [&](TaskRecord& task) {
        task.Start = sun - 14;
        task.ProgressDate = sun - 7;
        task.End = sun + 6;
    });
    EXPECT_EQ(Bars(), Texts{"box 1 2.2 6 0.6 blue/lilac"});
}

TEST_F(TimelineBars, OnlyTheRowsShownGetBars) {
    OpenTasks(4);
    ShowWeek(2);
    // With two rows shown from grid row 2, tasks 2 and 3 are drawn, and the top one moves up to y
    // = 2.2.
    F_Timeline2().MSFlexGrid1.SetTopRow(2);
    EXPECT_EQ(Bars(), (Texts{"box 1 2.2 3 0.6 blue/lilac", "box 1 3.2 3 0.6 blue/lilac"}));
}

TEST_F(TimelineBars, TheTextIsCutBelowNineTenthsOfTheRoomRightOfTheBar) {
    OpenTasks(1);
    ShowWeek();
    Main().m1_TimelineShowTaskDescription.SetChecked(true);
    EditTask(1, [](TaskRecord& task) { task.Description = "Foundations and ground works"; });
    struct Row {
        double end;
        int16_t endUnit;
        Texts drawn;
    };
    // The room is 7 - 2 columns less the bar's end.
    const Row rows[] = {
        {sun + 2, 31, {"box 1 2.2 2 0.6 blue/lilac", "text 3.2 2 bold Foundations and g"}},
        {sun + 4, 15, {"box 1 2.2 3.5 0.6 blue/lilac", "text 4.7 2 bold Foun"}},
        {sun + 4, 31, {"box 1 2.2 4 0.6 blue/lilac"}},
        {sun + 5, 31, {"box 1 2.2 5 0.6 blue/lilac"}},
    };
    for (const Row& row : rows) {
        EditTask(1, [&](TaskRecord& task) {
            task.End = row.end;
            task.EndUnit = row.endUnit;
        });
        EXPECT_EQ(Bars(), row.drawn);
    }
}

TEST_F(TimelineBars, TheQuarterRoomCountsColumnsToTheRightEdge) {
    OpenTasks(1);
    Show("TimeSheet-Quarter", Date(2024, 3, 1));
    Chart().Move(0, 0, 12 * 1100, 12 * 300);
    Main().m1_TimelineShowTaskDescription.SetChecked(true);
    // From the first day of the third month to the last but one: 0.135 columns to the right
    // edge leave room for one character of "Task 1 ".
    EditTask(1, [&](TaskRecord& task) {
        // 1 May is day 61, at 61 * 12 / 92 = 7.957, and the bar ends at (90 + 31 / 32) * 12 / 92 =
        // 11.866. Unlike the week, nothing is taken off the 12 columns; nine tenths of the room is
        // 0.12, so one character of 0.1 fits.
        task.Start = Date(2024, 5, 1);
        task.End = Date(2024, 5, 30);
    });
    EXPECT_EQ(Bars(), (Texts{"box 7.957 2.2 3.909 0.6 blue/lilac", "text 11.949 2 bold T"}));
}

TEST_F(TimelineBars, TheCanvasPensComeBackAsTheyWere) {
    OpenTasks(1);
    ShowWeek();
    Main().m1_TimeSheetMarkCompletion.SetChecked(true);
    Main().m1_TimelineShowTaskDescription.SetChecked(true);
    Chart().SetForeColor(Rgb(1, 2, 3));
    Chart().SetFillColor(Rgb(4, 5, 6));
    Chart().SetFillStyle(FillStyle::DiagonalCross);
    Chart().SetDrawWidth(3);
    Bars();
    EXPECT_EQ(Chart().ForeColor(), Rgb(1, 2, 3));
    EXPECT_EQ(Chart().FillColor(), Rgb(4, 5, 6));
    EXPECT_EQ(Chart().GetFillStyle(), FillStyle::DiagonalCross);
    // The draw width is not restored to the 3 set above: it is 1 after the bars are drawn. Code
    // that draws next must set its own width.
    EXPECT_EQ(Chart().DrawWidth(), 1);
    EXPECT_FALSE(Chart().FontBold());
}

TEST_F(TimelineBars, ABarTextJoinsTheCheckedParts) {
    OpenTasks(1);
    EditTask(1, [](TaskRecord& task) {
        task.Description = "  Survey  ";
        task.Duration = 3;
    });
    // The leading spaces are dropped before the note is cut to 50 characters; cutting first would
    // leave only 45 of the letters.
    NoteRecord note{std::string(5, ' ') + std::string(60, 'n')};
    work_.current.notes.Write(1, note);
    struct Row {
        bool description, startEnd, duration, notes;
        std::string text;
    };
    // Parts are joined by ", ". The description is trimmed and given one space after it, and the
    // duration has one before it, hence the odd spacing in "Survey ,  3 Days".
    const Row rows[] = {
        {false, false, false, false, ""},
        {true, false, true, false, "Survey ,  3 Days"},
        {false, true, false, false, "3/11/2024->3/13/2024"},
        {true, true, true, true, "Survey , 3/11/2024->3/13/2024,  3 Days, " + std::string(50, 'n')},
    };
    for (const Row& row : rows) {
        Main().m1_TimelineShowTaskDescription.SetChecked(row.description);
        Main().m1_TimelineShowTaskStartEnd.SetChecked(row.startEnd);
        Main().m1_TimelineShowTaskDuration.SetChecked(row.duration);
        Main().m1_TimelineShowTaskNotes.SetChecked(row.notes);
        EXPECT_EQ(FormatTimelineBarLabel(work_.current.tasks.Read(1), 1), row.text);
    }
}

}  // namespace
}  // namespace kv::test
