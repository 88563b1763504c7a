/*
 * Checks how the calendar window opens and cancels as a date picker for different fields. The tag
 * in CallingFormName selects the button's caption and decides which window comes back on cancel.
 * Opening selects the handed date; cancelling keeps that date and may ask the opener to take its
 * window back.
 */
#include "calendar_window_test.h"
#include "forms/f_summary.h"
#include "ui/calendar/calendar_dialog.h"

namespace kv::test {
namespace {

class DatePicker : public CalendarWindowTest {
  protected:
    // The opener records being asked to take its window back, and does so when told to.
    void Open(const char* tag, bool openerTakesBack = false) {
        Shared().CallingFormName = tag;
        Window().PickerDate = Day(2024, 3, 20);
        CalendarOpener opener;
        // The flag is captured by value because the callback runs after Open has returned.
        opener.takeBack = [this, openerTakesBack](CalendarExit exit) {
            calls.push_back(exit == CalendarExit::Cancelled ? "takeBack cancelled" : "takeBack");
            return openerTakesBack;
        };
        // The tag and the date are stored first, since the picker reads both while it opens.
        ShowCalendarPicker(0, opener);
    }
};

TEST_F(DatePicker, OpensOnTheHandedDateSelectedWithTheCaptionOfItsField) {
    Open("F_SummaryEndDate");
    EXPECT_EQ(F_Calendar().Command2(2).Caption(), "Select As End Date");
    EXPECT_EQ(Window().DaySelected, -1);
    EXPECT_EQ(Window().SelectedDate(), Day(2024, 3, 20));
    F_Calendar().Move(1200, 900, F_Calendar().Width(), F_Calendar().Height());
    ASSERT_TRUE(F_Calendar().Command2(1).click());
    // The next picker opens where this one was left.
    Open("F_Main1startdate");
    EXPECT_EQ(F_Calendar().Command2(2).Caption(), "Select As Start Date");
    EXPECT_EQ(F_Calendar().Left(), 1200);
    EXPECT_EQ(F_Calendar().Top(), 900);
}

TEST_F(DatePicker, CancelGivesTheFieldsWindowBackAndStoresNothing) {
    const struct {
        const char* tag;
        bool openerTakesBack;
        const char* callerAfter;
        bool openerAsked;
        bool mainShown;
    } rows[] = {
        {"F_SummaryStartDate", true, "F_SummaryStartDate", true, false},
        // The time-line's summary rows are the main window's whoever opened the picker.
        {"F_SummaryTimeLineEndDate", true, "F_Summary", false, true},
        {"F_Main1startdate", false, "F_Main1", true, true},
    };
    for (const auto& row : rows) {
        Open(row.tag, row.openerTakesBack);
        // The main window is hidden and the recorded calls are cleared after the opening, so what
        // is checked below comes from the cancel alone.
        F_MAIN1().Hide();
        calls.clear();
        ASSERT_TRUE(F_Calendar().Command2(1).click());
        EXPECT_FALSE(F_Calendar().Visible()) << row.tag;
        EXPECT_EQ(Shared().CallingFormName, row.callerAfter) << row.tag;
        // The whole list is compared, so an opener asked twice would not pass as asked.
        EXPECT_EQ(calls == std::vector<std::string>{"takeBack cancelled"}, row.openerAsked)
            << row.tag;
        EXPECT_EQ(F_MAIN1().Visible(), row.mainShown) << row.tag;
        EXPECT_EQ(Window().PickerDate, Day(2024, 3, 20)) << row.tag;
    }
}

}  // namespace
}  // namespace kv::test
