// The calendar window and the time picker as real Qt windows: the editor and the picker
// layouts with the month grid painted, the time lists; pictures of them can be saved for a look.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <string>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "forms/f_calendar.h"
#include "forms/f_hours.h"
#include "forms/f_main1.h"
#include "model/calendar/calendar_state.h"
#include "platform/qt/qt_backend.h"
#include "tests/support/qt_program.h"
#include "ui/calendar/calendar_dialog.h"
#include "ui/calendar/time_picker.h"

namespace kv::test {
namespace {

class CalendarWindowQt : public QtProgramTest {
  protected:
    CalendarWindowQt() {
        F_MAIN1();
        Shared().ReferenceDate = DayNumberFromDate(2024, 3, 15);
        Calendar().WorkUnitTableBase = DayNumberFromDate(2024, 1, 1);
    }

    // The grid's cell at the centre of (column, row) shows the palette colour.
    QRgb CellColour(int column, int row) {
        Settle();
        QWidget* grid = Backend().WidgetOf(F_Calendar().Picture2);
        const QImage image = grid->grab().toImage();
        return image.pixel(image.width() * (column * 100 - 20) / 700,
                           image.height() * (row * 100 - 20) / 700);
    }
};

TEST_F(CalendarWindowQt, EditorShowsTheMonthGridAndTheScheduleArea) {
    ShowCalendarPicker(-1);
    ASSERT_TRUE(F_Calendar().Visible());
    EXPECT_EQ(CellColour(1, 1), qRgb(192, 192, 192));  // heading
    EXPECT_EQ(CellColour(7, 3), qRgb(0, 255, 255));    // a Saturday
    EXPECT_EQ(CellColour(3, 3), qRgb(255, 255, 255));  // a Tuesday
    SavePicture(F_Calendar(), "calendar-editor");
}

TEST_F(CalendarWindowQt, PickerShowsOnlyTheMonthArea) {
    Shared().CallingFormName = "F_Main1enddate";
    Calendar().Window.PickerDate = DayNumberFromDate(2024, 3, 20);
    ShowCalendarPicker(0);
    ASSERT_TRUE(F_Calendar().Visible());
    EXPECT_EQ(F_Calendar().Command2(2).Caption(), "Select As End Date");
    EXPECT_EQ(Calendar().Window.DaySelected, -1);
    SavePicture(F_Calendar(), "calendar-picker");
}

TEST_F(CalendarWindowQt, TimePickerShowsItsListsPresetFromTheField) {
    Shared().CallingFormName = "F_Main1endhours";
    F_MAIN1().Text8.SetText("01:45 PM");
    ShowTimePicker();
    F_Hours().Show();
    ASSERT_TRUE(F_Hours().Visible());
    EXPECT_EQ(F_Hours().Command1(0).Caption(), "Select As End Time");
    EXPECT_EQ(F_Hours().Combo1.Text(), " 1");
    EXPECT_EQ(F_Hours().Combo2.Text(), ":45");
    EXPECT_EQ(F_Hours().Combo3.Text(), "PM");
    SavePicture(F_Hours(), "time-picker");
}

}  // namespace
}  // namespace kv::test
