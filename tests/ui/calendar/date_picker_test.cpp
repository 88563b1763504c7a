#include "calendar_window_test.h"
#include "forms/f_summary.h"
#include "ui/calendar/calendar_dialog.h"

namespace kv::test {
namespace {

class DatePicker : public CalendarWindowTest {
  protected:
    void Open(const char* tag) {
        Shared().CallingFormName = tag;
        Window().PickerDate = Day(2024, 3, 20);
        ShowCalendarPicker(0);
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
        const char* callerAfter;
        bool summaryShown;
    } rows[] = {
        {"F_SummaryStartDate", "F_SummaryStartDate", true},
        {"F_SummaryTimeLineEndDate", "F_Summary", false},
        {"F_Main1startdate", "F_Main1", false},
    };
    for (const auto& row : rows) {
        Open(row.tag);
        F_Summary().Hide();
        ASSERT_TRUE(F_Calendar().Command2(1).click());
        EXPECT_FALSE(F_Calendar().Visible()) << row.tag;
        EXPECT_EQ(Shared().CallingFormName, row.callerAfter) << row.tag;
        EXPECT_EQ(F_Summary().Visible(), row.summaryShown) << row.tag;
        EXPECT_EQ(Window().PickerDate, Day(2024, 3, 20)) << row.tag;
    }
}

}  // namespace
}  // namespace kv::test
