/*
 * Checks how the band of a new-task drag becomes a start and an end, each a working date and a
 * quarter-hour of that day's work. The mapping tests set the shared view key and start date, then
 * pass two column positions straight to MapBandToDates. The tracking tests put the band on the
 * window and run TrackCreateTaskDrag, which either fills the caption and the drag fields or ends
 * the drag with a message.
 */
#include "ui/timeline/timeline_drag_feedback.h"

#include <gtest/gtest.h>

#include <string>

#include "base/day_number.h"
#include "model/calendar/calendar_state.h"
#include "platform/message_box.h"
#include "tests/support/custom_days.h"
#include "tests/ui/timeline/timeline_structure_fixture.h"

namespace kv::test {
namespace {

// Sunday 4 January 2009 and the days after it; the standard day works 8 to 12 and 13 to 17,
// 32 quarter-hours.

class DragFeedbackTest : public TimelineStructureTest {
  protected:
    DragFeedbackTest() { Open({{"Phase", {Task("Dig")}, {"Ground"}}}); }

    // Left and right are positions in chart columns, the fraction being the place inside a column.
    // The view must be set first, since the scale decides what a column is worth.
    std::string Span(const char* viewKey, double view, double left, double right) {
        Shared().ViewKey = viewKey;
        Shared().ViewStartDate = view;
        const DragSpan span = MapBandToDates(left, right);
        return Text(span.start) + " - " + Text(span.end);
    }

    static std::string Text(const DragEdge& edge) {
        const CivilDate date = CivilDateOfDateValue(edge.date);
        return std::to_string(date.month) + "/" + std::to_string(date.day) + " " +
               std::to_string(edge.unit);
    }

    // Puts the window in the middle of a drag. Both labels start visible and the flag at -1, so
    // that a test can see a refused drag clear them.
    static void Band(double left, double right) {
        Label& band = Window().Label3;
        band.Move(left, 2.1, right - left, 0.8);
        band.SetVisible(true);
        Window().Label4.SetVisible(true);
        Timeline().NewTaskBandActive = -1;
    }
};

TEST_F(DragFeedbackTest, TheBandMapsToWorkingDatesAndUnitsPerScale) {
    // A quarter column is a twelfth of this count, 92 / 12 or about 7.67 days, measured from the
    // quarter's first day: left 3 is 23 days after 1 July, the 24th, though the view starts on the
    // 11th.
    Timeline().QuarterDayCount = 92;
    const double july = DayNumberFromDate(2009, 7, 1);
    const double midJanuary = DayNumberFromDate(2009, 1, 15);
    const struct {
        const char* name;
        const char* viewKey;
        double view;
        double left;
        double right;
        const char* span;
    } cases[] = {
        {"WeekFractionsOfTheDay", "TimeSheet-Week", kSunday, 1.5, 3.25, "1/5 16 - 1/7 8"},
        {"WeekSundayMovesToMonday", "TimeSheet-Week", kSunday, 0.5, 2.25, "1/5 16 - 1/6 8"},
        {"WeekEdgeOnAColumnBoundary", "TimeSheet-Week", kSunday, 1, 3, "1/5 0 - 1/7 0"},
        {"WeekSaturdayKeepsItsFraction", "TimeSheet-Week", kSunday, 6.25, 8.5, "1/12 8 - 1/12 16"},
        {"MonthWholeDays", "TimeSheet-Month", kMonday, 1.3, 3.6, "1/6 0 - 1/8 31"},
        {"AnyOtherWordIsTheMonth", "timesheet-week", kMonday, 4.9, 5.1, "1/9 0 - 1/12 31"},
        {"QuarterTwelfthsOfItsDays", "TimeSheet-Quarter", july + 10, 3, 4, "7/24 0 - 7/31 31"},
        {"YearThirtyDaysAColumn", "TimeSheet-Year", midJanuary, 2.5, 2.7, "3/17 0 - 3/23 31"},
        {"DayFromTheShownHours", "TimeSheet-Day", kWednesday, 1.5, 3.25, "1/7 0 - 1/7 5"},
        {"DayEndAfterTheLastShift", "TimeSheet-Day", kWednesday, 2.25, 11.5, "1/7 1 - 1/7 31"},
        {"DayInsideTheMorning", "TimeSheet-Day", kWednesday, 3.5, 4.75, "1/7 6 - 1/7 11"},
    };
    // In the first week row, 1.5 is half of Monday's 32 quarter-hours, unit 16, and 3.25 a quarter
    // of Wednesday's, unit 8. Month, quarter and year rows take whole days, from unit 0 to unit
    // 31. In the day rows column 2 opens at 8:00, so 3.25 is 9:15, unit 5.
    for (const auto& c : cases) {
        EXPECT_EQ(Span(c.viewKey, c.view, c.left, c.right), c.span) << c.name;
    }
}

// A custom day and a part-day weekend end where the edge is, as a standard day does; only an
// edge past the day's work takes its last quarter-hour. An edge in the midnight hour reads
// its own quarter-hour.
TEST_F(DragFeedbackTest, DayEdgesReadTheirOwnQuarterHourOnEveryKindOfDay) {
    InsertOneShiftDay(kWednesday, "12:00 AM", 0, "03:45 AM", 15);
    WeekdayEntry& saturday = Calendar().WeekdayTable[7];
    saturday.Part = -1;
    // These units count quarter-hours from midnight, 72 being 18:00; the spans expected below
    // count from the start of the work, so 19:30 is unit 6.
    saturday.Shifts.StartUnit = {72, 0, 0, 0};
    saturday.Shifts.EndUnit = {95, -1, -1, 0};
    const struct {
        const char* name;
        double view;
        double left;
        double right;
        const char* span;
    } cases[] = {
        {"MidnightHour", kWednesday, 0.5, 2.25, "1/7 2 - 1/7 9"},
        {"CustomDayPastItsWork", kWednesday, 0.25, 5.5, "1/7 1 - 1/7 15"},
        {"PartDayWeekend", kSaturday, 0, 1.5, "1/10 0 - 1/10 6"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Span("TimeSheet-Day", c.view, c.left, c.right), c.span) << c.name;
    }
}

TEST_F(DragFeedbackTest, TheCaptionGivesStartAndEndOnLinesOfLineFeedAndReturn) {
    Shared().ViewKey = "TimeSheet-Week";
    Shared().ViewStartDate = kSunday;
    Band(1.5, 3.25);
    TrackCreateTaskDrag();
    // Unit 16 comes after the morning's sixteen quarter-hours and so starts at 1 PM. The end is
    // given as the close of its quarter-hour: unit 8 runs from 10:00 to 10:15.
    EXPECT_EQ(Window().Label4.Caption(),
              "Create Task\n\rStart Date = 1/5/2009\n\rStart Time = 01:00 PM\n\r"
              "End Date   = 1/7/2009\n\rEnd Time   = 10:15 AM");
    EXPECT_EQ(Timeline().DragStartDate, kMonday);
    EXPECT_EQ(Timeline().DragStartUnit, 16);
    EXPECT_EQ(Timeline().DragEndDate, kWednesday);
    EXPECT_EQ(Timeline().DragEndUnit, 8);
}

TEST_F(DragFeedbackTest, AStartAtANonWorkingTimeEndsTheDrag) {
    Shared().ViewKey = "TimeSheet-Day";
    Shared().ViewStartDate = kSaturday;
    Band(1.5, 3.25);
    Window().Label4.SetCaption("Create a New Task");
    Boxes().QueueAnswer(answer::kOk);
    TrackCreateTaskDrag();
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Note: Cannot start a task at a non-working time."}));
    EXPECT_EQ(Timeline().NewTaskBandActive, 0);
    EXPECT_FALSE(Window().Label3.Visible());
    EXPECT_FALSE(Window().Label4.Visible());
    // The caption set above is still there: the drag ended before a new one was written.
    EXPECT_EQ(Window().Label4.Caption(), "Create a New Task");
}

}  // namespace
}  // namespace kv::test
