/*
 * Draws the body of a time sheet page on the page picture, and once on the printer, and compares
 * the recorded items as text. The fixture prepares one uncritical task without progress and fixes
 * the picture's scale. Tests then adjust the task and the options, call Show, and pass a page date
 * to the drawing call. Show must come before drawing, since it writes the view and layout into
 * shared state, and tests that draw repeatedly clear the picture in between.
 */
#include "ui/printing/page_body.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "forms/f_main1.h"
#include "model/planning/task_slots.h"
#include "model/tasks/work_files.h"
#include "printing_fixture.h"
#include "tests/ui/timeline/drawn_items.h"
#include "ui/timesheet/timesheet_metrics.h"
#include "ui/timesheet/timesheet_state.h"

namespace kv::test {
namespace {

// One task on a page with legend 10, two header rows and 20 body rows; a column holds
// two and a half characters. Today is Friday 15 March 2024.
class PageBody : public PrintingTest {
  protected:
    PageBody() {
        MakeProject("page", {{"One", {Task("Survey")}, {}}});
        NormalizeCellPositions();
        // A cleared Critical gives a blue bar, zero percent keeps the stripes away, and the
        // unchecked description keeps label texts out of the caption counts.
        EditTask(1, [](TaskRecord& task) { task.Critical = 0; });
        SetPercentComplete(1, 0);
        kv::Shared().Rows = RowMode::Tasks;
        F_MAIN1().m1_TimelineShowTaskDescription.SetChecked(false);
        Canvas& picture = Picture();
        picture.SetDeviceSize(41 * 300, 22 * 300);
        picture.Scale(0, 0, 41, 22);
        picture.SetFontSize(12);
    }

    static Canvas& Picture() { return F_MAIN1().Picture19; }
    static double Date(int year, int month, int day) { return DayNumberFromDate(year, month, day); }

    // The view on the key and date, laid out for a page of 20 rows.
    static void Show(const char* viewKey, double start) {
        SharedState& shared = kv::Shared();
        shared.ViewKey = viewKey;
        shared.ViewStartDate = start;
        // The fixed layout is written after this call, so the page has these sizes whatever the
        // call leaves behind.
        SetTimeSheetMetrics();
        shared.TimeSheetLegendWidth = 10;
        shared.TimeSheetHeaderRows = 2;
        shared.TimeSheetRowsPerScreen = 20;
        TimeSheet().FirstShownRow = 1;
    }

    void EditTask(int16_t task, const std::function<void(TaskRecord&)>& edit) {
        // The edit changes a local record; it reaches the project only through Write.
        TaskRecord record = work_.current.tasks.Read(task);
        edit(record);
        work_.current.tasks.Write(task, record);
    }

    void SetPercentComplete(int16_t task, int16_t percent) {
        TaskResourceRecord record = work_.current.resources.Read(task);
        record.PercentComplete = percent;
        work_.current.resources.Write(task, record);
    }

    // Task 1 from Monday 11 March to Wednesday 20 March, 40% done to Wednesday 13 March noon.
    void PlanSurvey() {
        EditTask(1, [](TaskRecord& task) {
            task.Start = Date(2024, 3, 11);
            task.StartUnit = 0;
            task.End = Date(2024, 3, 20);
            task.EndUnit = 31;
            task.ProgressDate = Date(2024, 3, 13);
            task.ProgressUnit = 15;
        });
        SetPercentComplete(1, 40);
    }

    static std::vector<std::string> Boxes(const Canvas& canvas) {
        return DrawnItems(canvas, "box");
    }
};

TEST_F(PageBody, CaptionsFollowTheScaleAndTheWeekAndDayMoveThePageDate) {
    // Here first lists the leading texts in drawing order, and after is the date the call leaves
    // in its by-reference argument.
    struct Case {
        const char* viewKey;
        double pageDate;
        std::vector<std::string> first;
        double after;
        size_t count;
    };
    // Month and week draw two texts per day: 31 × 2 = 62 and 7 × 2 = 14. The day page has 12 hours
    // and one PM, and two years give 24 × 2 = 48. Year captions are placed by days: December is 30
    // / 30.41 = 0.987 columns after November. Wednesday 7 January goes back to Sunday the 4th; the
    // other dates stay as passed.
    const Case cases[] = {
        {"TimeSheet-Month",
         Date(2026, 2, 27),
         {"text 10.1 0 27", "text 10.3 1.1 F", "text 11.1 0 28", "text 11.3 1.1 S",
          "text 12.3 0 1"},
         Date(2026, 2, 27),
         62},
        {"TimeSheet-Week",
         Date(2026, 1, 7),
         {"text 10.4 0.1 Jan - 04", "text 10.4 1.1 Sun", "text 11.4 0.1 Jan - 05"},
         Date(2026, 1, 4),
         14},
        {"TimeSheet-Day",
         Date(2024, 3, 12),
         {"text 10 1  6", "text 11 1  7", "text 12 1  8"},
         Date(2024, 3, 12),
         13},
        {"TimeSheet-Year",
         Date(2026, 11, 1),
         {"text 10.1 1.1 N", "text 10.1 0.1 26", "text 11.087 1.1 D", "text 11.087 0.1 26",
          "text 12.106 1.1 J", "text 12.106 0.1 27"},
         Date(2026, 11, 1),
         48},
        {"TimeSheet-Quarter", Date(2026, 11, 1), {}, Date(2026, 11, 1), 0},
    };
    for (const Case& c : cases) {
        kv::Shared().YearsShown = 2;
        Show(c.viewKey, c.pageDate);
        Picture().Cls();
        double pageDate = c.pageDate;
        DrawPictureBody(pageDate);
        const std::vector<std::string> texts = DrawnItems(Picture(), "text");
        // The count is asserted first because std::equal reads as many texts as c.first holds.
        ASSERT_EQ(texts.size(), c.count) << c.viewKey;
        EXPECT_TRUE(std::equal(c.first.begin(), c.first.end(), texts.begin())) << c.viewKey;
        EXPECT_EQ(pageDate, c.after) << c.viewKey;
    }
    // Noon is "PM" over the seventh hour column; no column starts at midnight.
    const std::vector<std::string> day = [&] {
        Show("TimeSheet-Day", Date(2024, 3, 12));
        Picture().Cls();
        double pageDate = Date(2024, 3, 12);
        DrawPictureBody(pageDate);
        return DrawnItems(Picture(), "text");
    }();
    EXPECT_NE(std::find(day.begin(), day.end(), "text 16.1 0 PM"), day.end());
    EXPECT_EQ(std::count_if(day.begin(), day.end(),
                            [](const std::string& text) { return text.ends_with("AM"); }),
              0);
}

TEST_F(PageBody, ABegunTaskGetsItsBarThenTheCompletedAndOverdueStripes) {
    PlanSurvey();
    // The first body row begins at 2, below the two header rows. On a page from 1 March, 11 March
    // is column 20 and the end of 20 March column 30. Progress to noon on the 13th makes the
    // completed stripe 2.5 wide. The overdue stripe runs from the start of progress unit 15, 10 +
    // 12 + 15/32 = 22.469, to one quarter-hour into today, 10 + 14 + 1/32 = 24.031.
    const std::string bar = "box 20 2.2 10 0.6 blue/lilac";
    const std::string completed = "box 20 2.4 2.5 0.2 black/green";
    const std::string overdue = "box 22.469 2.4 1.563 0.2 black/yellow";
    struct Case {
        const char* what;
        bool markCompletion;
        int16_t percent;
        double progress;
        std::vector<std::string> boxes;
    };
    // At 0 percent no stripe appears, even with a progress date set and marking switched on.
    const Case cases[] = {
        {"all three", true, 40, Date(2024, 3, 13), {bar, completed, overdue}},
        {"progress up to today",
         true,
         40,
         Date(2024, 3, 15),
         {bar, "box 20 2.4 4.5 0.2 black/green"}},
        {"completion not marked", false, 40, Date(2024, 3, 13), {bar}},
        {"not begun", true, 0, Date(2024, 3, 13), {bar}},
    };
    for (const Case& c : cases) {
        F_MAIN1().m1_TimeSheetMarkCompletion.SetChecked(c.markCompletion);
        SetPercentComplete(1, c.percent);
        // ProgressUnit stays 15, so progress on 15 March reaches 24.5: a stripe 4.5 wide with
        // nothing overdue.
        EditTask(1, [&c](TaskRecord& task) { task.ProgressDate = c.progress; });
        Show("TimeSheet-Month", Date(2024, 3, 1));
        Picture().Cls();
        double pageDate = Date(2024, 3, 1);
        DrawPictureBody(pageDate);
        EXPECT_EQ(Boxes(Picture()), c.boxes) << c.what;
    }
}

TEST_F(PageBody, ARedBarFollowsTheImportantMarkWhenTheOptionAsksForIt) {
    PlanSurvey();
    F_MAIN1().m1_TimeSheetMarkCompletion.SetChecked(false);
    // The two marks disagree, so the colour shows which one the bar follows: red from Critical
    // with the option off, blue from the cleared Important with it on.
    EditTask(1, [](TaskRecord& task) {
        task.Critical = -1;
        task.Important = 0;
    });
    for (const bool important : {false, true}) {
        F_MAIN1().m1_IndicateImportant.SetChecked(important);
        Show("TimeSheet-Month", Date(2024, 3, 1));
        Picture().Cls();
        double pageDate = Date(2024, 3, 1);
        DrawPictureBody(pageDate);
        EXPECT_EQ(Boxes(Picture()),
                  (std::vector<std::string>{important ? "box 20 2.2 10 0.6 blue/lilac"
                                                      : "box 20 2.2 10 0.6 red/pink"}))
            << important;
    }
}

TEST_F(PageBody, APrintedLabelIsLevelWithItsBarAndAPicturedOneOnTheRowLine) {
    PlanSurvey();
    F_MAIN1().m1_TimeSheetMarkCompletion.SetChecked(false);
    F_MAIN1().m1_TimelineShowTaskDescription.SetChecked(true);
    // The bar ends at column 30; the room to column 40 takes 0.9 × 10 columns: 22 characters.
    EditTask(1, [](TaskRecord& task) { task.Description = std::string(30, 'x'); });
    Show("TimeSheet-Month", Date(2024, 3, 1));
    double pageDate = Date(2024, 3, 1);
    DrawPictureBody(pageDate);
    EXPECT_EQ(DrawnItems(Picture(), "text").back(), "text 30.2 2 bold " + std::string(22, 'x'));
    // Bold must be off again after the label, or later texts on this canvas would be bold too.
    EXPECT_FALSE(Picture().FontBold());

    Printer& printer = ThePrinter();
    // The printer gets the picture's scale, which makes the two label positions comparable.
    printer.Scale(0, 0, 41, 22);
    // The date is set again because the drawing call takes it by reference and may move it.
    pageDate = Date(2024, 3, 1);
    PrintTimeSheetBody(pageDate);
    const std::vector<std::string> printed = DrawnItems(printer, "text");
    ASSERT_FALSE(printed.empty());
    // Only position and style are checked: the printer's font size is not set here, so the number
    // of fitting characters is left open.
    EXPECT_TRUE(printed.back().starts_with("text 30.2 2.2 bold ")) << printed.back();
}

}  // namespace
}  // namespace kv::test
