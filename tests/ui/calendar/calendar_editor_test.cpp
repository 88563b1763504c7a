/*
 * Drives the calendar window as an editor by clicking its controls, then reads back captions, grid
 * pixels, the calendar state and the stored file. Each test starts with the editor open on March
 * 2024 and no day selected. A click on a date or a weekday heading selects it, and a press on one
 * of the three day-kind labels then changes that day. Clicks toggle, so a second click on the same
 * cell deselects it. Edits stay in memory until Done writes them or Cancel drops them.
 */
#include <filesystem>

#include "calendar_window_test.h"
#include "model/calendar/calendar_file.h"
#include "model/calendar/calendar_model.h"
#include "platform/color.h"
#include "tests/ui/planning/main_window_test.h"
#include "ui/calendar/calendar_dialog.h"

namespace kv::test {
namespace {

class CalendarEditor : public CalendarWindowTest {
  protected:
    // The argument -1 opens the editing layout, whereas 0 opens the date picker. The base
    // constructor has already loaded the main window and set the reference date, which decides the
    // month shown.
    CalendarEditor() { ShowCalendarPicker(-1); }
    F_CalendarForm& Form() { return F_Calendar(); }
    // Labels and arrows share one index: 0 is a standard working day, 1 a custom working day and 2
    // a non-working day.
    void Press(int label) { ASSERT_TRUE(Form().Label2(label).click()); }
    bool Arrow(int kind) { return Form().Label6(kind).Visible(); }
    const double monday = Day(2024, 3, 18);
    const double saturday = Day(2024, 3, 16);
};

TEST_F(CalendarEditor, OpensOnTheReferenceMonthCentredWithoutSelection) {
    EXPECT_TRUE(Form().Visible());
    EXPECT_EQ(Form().Caption(), "Project Working Calendar");
    EXPECT_EQ(Form().Label1.Caption(), "Mar  2024");
    EXPECT_FALSE(Form().Command2(2).Visible());
    EXPECT_TRUE(Form().Line1.Visible());
    EXPECT_EQ(Window().DaySelected, 0);
    EXPECT_EQ(Form().Text4(0).Text(), "08:00 AM");
    EXPECT_EQ(Form().Command1(3).Left(), Form().Label1.Left() + 2595 + 315);
    // Weekend columns are cyan, Saturday 16 March's cell too.
    EXPECT_EQ(Form().Picture2.Point(650, 350), QBColor(11));
    // Cells are 100 units wide, so x 650 above is the middle of column 7, while x 150 is the
    // middle of column 2, a Monday, which stays white.
    EXPECT_EQ(Form().Picture2.Point(150, 350), QBColor(15));
}

// A month step moves 28 or 35 days, so the weekday is kept: 31 March goes back 35 days to 24
// February, but 27 March goes back 28 days to 27 February. Buttons 1 and 2 step by a month, 0 and
// 3 by a year, which keeps the day and the month.
TEST_F(CalendarEditor, MonthNavigationStepsByFourOrFiveWeeksAndAYear) {
    const struct {
        double from;
        int button;
        double to;
    } rows[] = {
        {Day(2023, 3, 31), 1, Day(2023, 2, 24)}, {Day(2023, 3, 28), 1, Day(2023, 2, 21)},
        {Day(2023, 3, 27), 1, Day(2023, 2, 27)}, {Day(2023, 1, 7), 2, Day(2023, 2, 11)},
        {Day(2023, 1, 8), 2, Day(2023, 2, 5)},   {Day(2023, 1, 31), 2, Day(2023, 2, 28)},
        {Day(2023, 1, 31), 0, Day(2022, 1, 31)}, {Day(2023, 1, 31), 3, Day(2024, 1, 31)},
    };
    for (const auto& row : rows) {
        Window().ShownDate = row.from;
        // The calculator's start date is filled first, so that the empty text afterwards shows
        // that the step cleared it.
        Form().Text1.SetText("3/1/2023");
        ASSERT_TRUE(Form().Command1(row.button).click());
        EXPECT_EQ(Window().ShownDate, row.to) << row.button << " from " << row.from;
        EXPECT_EQ(Form().Text1.Text(), "");
    }
    // At the bounds the date stays, but the grid is still redrawn.
    const double today = program_.Clock().Today();
    // The limits are counted in days from the program clock's today, 18250 forward and 21360 back.
    Window().ShownDate = today + 18250;
    ASSERT_TRUE(Form().Command1(3).click());
    EXPECT_EQ(Window().ShownDate, today + 18250);
    Window().ShownDate = today - 21360;
    ASSERT_TRUE(Form().Command1(0).click());
    EXPECT_EQ(Window().ShownDate, today - 21360);
}

TEST_F(CalendarEditor, ClickingADateSelectsItAndPrimesTheCalculatorASecondClickDeselects) {
    ClickDate(monday);
    EXPECT_EQ(Window().DaySelected, -1);
    EXPECT_TRUE(Arrow(0));
    EXPECT_EQ(Form().Text1.Text(), "3/18/2024");
    EXPECT_EQ(Form().Text5.Text(), "08:00 AM");
    EXPECT_EQ(Form().Text2.Text(), "0");
    EXPECT_EQ(Form().Label7.Caption(), "3/18/2024");
    auto [column, row] = CellOf(monday);
    // This x lies on the cell's left edge, where the selection shows: red while the date is
    // selected, black again once it is not.
    EXPECT_EQ(Form().Picture2.Point(column * 100.0 - 100, row * 100.0 - 50), QBColor(4));
    ClickDate(monday);
    EXPECT_EQ(Window().DaySelected, 0);
    EXPECT_FALSE(Arrow(0));
    EXPECT_EQ(Form().Picture2.Point(column * 100.0 - 100, row * 100.0 - 50), QBColor(0));
    // Enter reports the start itself for a zero duration.
    ClickDate(monday);
    ASSERT_TRUE(Form().Text2.typeKey(13));
    EXPECT_EQ(Form().Label8.Caption(), "08:00 AM");
}

TEST_F(CalendarEditor, NonWorkingAndCustomDaysReplaceEachOther) {
    ClickDate(monday);
    Press(2);
    int16_t index = 0;
    EXPECT_TRUE(FindHoliday(Calendar(), monday, index));
    EXPECT_TRUE(Arrow(2));
    EXPECT_FALSE(Form().Text4(0).Enabled());
    EXPECT_EQ(GetDayWorkUnits(Calendar(), monday), 0);
    // A date is in at most one of the two lists, so making it a custom day must also take it out
    // of the holidays.
    Press(1);
    EXPECT_FALSE(FindHoliday(Calendar(), monday, index));
    ASSERT_TRUE(FindCustomDay(Calendar(), monday, index));
    // Units are quarters of an hour counted from 0 at midnight, and the end unit is the last one
    // worked: a shift that ends at 17:00 has 17 * 4 - 1 = 67.
    EXPECT_EQ(Calendar().CustomDays[index].Shifts.EndUnit[1], 67);
    EXPECT_EQ(GetDayWorkUnits(Calendar(), monday), 32);
    Press(0);
    EXPECT_FALSE(FindCustomDay(Calendar(), monday, index));
    EXPECT_TRUE(Arrow(0));
}

TEST_F(CalendarEditor, DatesOfARepetitiveWeekdayShowTheNotesAndChangeNothing) {
    ClickDate(saturday);
    EXPECT_TRUE(Arrow(2));
    // Both presses raise a message box, so one answer for each is queued before the first press.
    Boxes().QueueAnswer(1);
    Boxes().QueueAnswer(1);
    Press(0);
    Press(1);
    ASSERT_EQ(Boxes().Shown().size(), 2u);
    EXPECT_EQ(Boxes().Shown()[0].title, "Note");
    EXPECT_TRUE(Boxes().Shown()[0].prompt.starts_with(
        "To set a repetitive Non-Working Day ('weekend day') or a repetitive Custom Work Day "
        "\r\nto a 'Standard Working Day', first set all occurances to working as "
        "follows;\r\n\r\n"));
    EXPECT_TRUE(Boxes().Shown()[0].prompt.ends_with("non- working day'.\"\r\n"));
    EXPECT_TRUE(Boxes().Shown()[1].prompt.ends_with("2.) Click 'Custom Working Day'.\r\n\r\n"));
    EXPECT_EQ(Calendar().CustomDayCount, 0);
}

TEST_F(CalendarEditor, AtMostSixWeekendDays) {
    // Sunday and Saturday are weekend days already, so columns 2 to 5 bring the count to six, and
    // the press on column 6, Friday, is ignored without a message.
    for (int column : {2, 3, 4, 5, 6}) {
        ClickCell(column, 1);
        Press(2);
    }
    int weekend = 0;
    for (int weekday = 1; weekday <= 7; ++weekday) {
        weekend += Calendar().WeekdayTable[weekday].Weekend == -1 ? 1 : 0;
    }
    EXPECT_EQ(weekend, 6);
    EXPECT_EQ(Calendar().WeekdayTable[6].Weekend, 0);
    EXPECT_TRUE(Boxes().Shown().empty());
}

TEST_F(CalendarEditor, CustomWeekdayHeadingStoresTheCommittedShiftsOnEnter) {
    // Row 1 of the grid holds the weekday headings, so the presses below change the weekday and
    // not a single date.
    ClickCell(7, 1);
    Press(0);  // Saturdays work the standard day
    Press(1);  // and become a repetitive custom work day
    EXPECT_TRUE(Arrow(1));
    // The boxes keep the state the first click gave them; selecting the heading afresh loads
    // the weekday's own shifts into them.
    EXPECT_FALSE(Form().Text4(9).Enabled());
    // The first of these clicks deselects the heading and the second selects it again.
    ClickCell(7, 1);
    ClickCell(7, 1);
    EXPECT_TRUE(Arrow(1));
    ASSERT_TRUE(Form().Text4(9).mouseDown(1, 0, 10, 10));
    Form().Text4(9).SetText("11:00 AM");
    ASSERT_TRUE(Form().Text4(9).typeKey(13));
    // 11:00 AM ends unit 11 * 4 - 1 = 43. The morning from 8:00 then has 12 quarters and the
    // unchanged afternoon 16.
    EXPECT_EQ(Calendar().WeekdayTable[7].Shifts.EndUnit[0], 43);
    EXPECT_EQ(GetDayWorkUnits(Calendar(), saturday), 12 + 16);
}

TEST_F(CalendarEditor, CalculatorAddsWorkingTimeAndRefusesAStartOutsideTheShifts) {
    ClickDate(Day(2024, 3, 15));  // a Friday
    Form().Text2.SetText("1.5");
    // With 32 quarters to a day, 1.5 days are 48 quarters, 16 more than Friday holds.
    ASSERT_TRUE(Form().Text2.typeKey(13));
    EXPECT_EQ(Form().Label7.Caption(), "3/18/2024");
    // Friday's 32 quarters and Monday's morning: the end is the end of its last quarter.
    EXPECT_EQ(Form().Label8.Caption(), "12:00 PM");
    Form().Text5.SetText("06:00 PM");
    Boxes().QueueAnswer(1);
    ASSERT_TRUE(Form().Text5.typeKey(13));
    EXPECT_EQ(Boxes().Shown().back().prompt,
              "Invalid Start Time\n\r\n\rStart Time Not in Work Shift Period.");
    EXPECT_EQ(Form().Text5.Text(), "Error");
    EXPECT_EQ(Form().Label7.Caption(), "");
}

TEST_F(CalendarEditor, CalculatorRefusesADurationWithoutANumber) {
    ClickDate(Day(2024, 3, 15));
    Form().Text2.SetText("two days");
    Boxes().QueueAnswer(1);
    ASSERT_TRUE(Form().Text2.typeKey(13));
    ASSERT_FALSE(Boxes().Shown().empty());
    // Only the first 23 characters, the length of the expected text, are compared; the rest of the
    // prompt is left open.
    EXPECT_EQ(Boxes().Shown().back().prompt.substr(0, 23), "Invalid Duration Format");
    // Selecting the date had already put it into this label, so the empty caption shows that a
    // refusal clears the earlier result.
    EXPECT_EQ(Form().Label7.Caption(), "");
    EXPECT_EQ(Form().Label8.Caption(), "");
}

TEST_F(CalendarEditor, DoneWritesTheCalendarReschedulesAndGivesTheMainWindowBack) {
    ClickDate(monday);
    Press(2);
    // An opener disables its window before it shows the calendar; doing the same here lets the
    // test see Done enable it again.
    F_MAIN1().SetEnabled(false);
    // In the planning view the duration step ends by redrawing the view.
    ASSERT_EQ(Shared().ViewKey, ViewKeys::Entry);
    const BoardRedrawWatch board;
    ASSERT_TRUE(Form().Command2(0).click());
    EXPECT_FALSE(Form().Visible());
    EXPECT_TRUE(F_MAIN1().Enabled());
    EXPECT_EQ(Shared().ProjectChanged, -1);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(board.Redrawn());
    // The next opening reads the holiday back from the file.
    ShowCalendarPicker(-1);
    int16_t index = 0;
    EXPECT_TRUE(FindHoliday(Calendar(), monday, index));
}

TEST_F(CalendarEditor, CancelDropsTheEditsFromMemoryAndTheWorkUnitTable) {
    ClickDate(monday);
    Press(2);
    // The units are read on both sides of the cancel, 0 for the holiday and then the 32 quarters
    // of a standard Monday, so an entry left over from the edit would be noticed.
    EXPECT_EQ(GetDayWorkUnits(Calendar(), monday), 0);
    ASSERT_TRUE(Form().Command2(3).click());
    EXPECT_FALSE(Form().Visible());
    int16_t index = 0;
    EXPECT_FALSE(FindHoliday(Calendar(), monday, index));
    EXPECT_EQ(GetDayWorkUnits(Calendar(), monday), 32);
    EXPECT_FALSE(std::filesystem::exists(CalendarFilePath(Shared().ProgramFolder)));
}

}  // namespace
}  // namespace kv::test
