// The calendar window and the time picker as real Qt windows: the editor and the picker
// layouts with the month grid painted, the time lists; pictures of them can be saved for a look.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/set_up_globals.h"
#include "app/shared_state.h"
#include "app/startup/program.h"
#include "base/day_number.h"
#include "forms/f_calendar.h"
#include "forms/f_hours.h"
#include "forms/f_main1.h"
#include "model/calendar/calendar_state.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_window_system.h"
#include "tests/support/temp_folder.h"
#include "ui/calendar/calendar_dialog.h"
#include "ui/calendar/time_picker.h"

namespace kv::test {
namespace {

// Runs the whole program on Qt's offscreen platform, so the windows are laid out and painted
// without a display. The constructor describes the screen, starts the program and loads the main
// window; the tests then open the calendar or time picker and check widgets and painted pixels.
class CalendarWindowQt : public ::testing::Test {
  protected:
    CalendarWindowQt() {
        const std::filesystem::path screens = folder_ / "screens.json";
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before Qt reads it.
        std::ofstream(screens) << R"({"screens": [{"name": "kv", "x": 0, "y": 0, "width": 1024,)"
                               << R"( "height": 768, "logicalDpi": 96}]})";
        // Qt chooses its platform when the application object is created, so the variable must be
        // set before the window system is constructed.
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + screens.c_str());
        auto clock = std::make_unique<SystemClock>();
        auto windows = std::make_unique<QtWindowSystem>(*clock, argc_, argv_);
        // Ownership moves into the program below, so this plain pointer is kept for the tests and
        // is valid only while program_ lives. The clock's reference survives the same kind of
        // move, as only the pointer to it changes hands.
        windows_ = windows.get();
        Result<std::unique_ptr<Program>> started =
            Program::Start({.programFolder = folder_.path(),
                            .clock = std::move(clock),
                            .windowSystem = std::move(windows)});
        if (!started) {
            // A fatal assertion cannot be used in a constructor, so a failed start is reported by
            // throwing.
            throw std::runtime_error(started.error());
        }
        program_ = std::move(started.value());
        SetUpGlobals();
        F_MAIN1();
        Shared().ReferenceDate = DayNumberFromDate(2024, 3, 15);
        Shared().WorkUnitTableBase = DayNumberFromDate(2024, 1, 1);
    }

    QWidget& Window() { return *windows_->Backend().WindowOf(F_Calendar()); }

    static void Settle() {
        // Handling an event can post further ones, such as a layout followed by a paint, so the
        // queue is processed several times.
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
        }
    }

    void SavePicture(const std::string& name) { SavePicture(name, Window()); }
    static void SavePicture(const std::string& name, QWidget& window) {
        // Pictures are written only when this variable names a folder; otherwise the tests run
        // without leaving files.
        const char* folder = std::getenv("KV_SCREENSHOT_DIR");
        if (folder == nullptr) {
            return;
        }
        Settle();
        window.grab().toImage().save(
            QString::fromStdString(std::string(folder) + "/" + name + ".png"));
    }

    // The grid's cell at the centre of (column, row) shows the palette colour.
    QRgb CellColour(int column, int row) {
        Settle();
        QWidget* grid = windows_->Backend().WidgetOf(F_Calendar().Picture2);
        const QImage image = grid->grab().toImage();
        // The cell is sampled at 80 of its 100 units in both directions, scaled to the picture's
        // real size. In a grid 350 pixels wide, column 7 is read at 350 * 680 / 700 = 340.
        return image.pixel(image.width() * (column * 100 - 20) / 700,
                           image.height() * (row * 100 - 20) / 700);
    }

    // Qt keeps using argc and argv for the application's whole life. Members are destroyed in
    // reverse order, so these and the folder outlast program_.
    int argc_ = 1;
    char name_[28] = "kv_ui_calendar_qt_tests";
    char* argv_[2] = {name_, nullptr};
    TempFolder folder_;
    QtWindowSystem* windows_ = nullptr;
    std::unique_ptr<Program> program_;
};

TEST_F(CalendarWindowQt, EditorShowsTheMonthGridAndTheScheduleArea) {
    ShowCalendarPicker(-1);
    ASSERT_TRUE(F_Calendar().Visible());
    EXPECT_EQ(CellColour(1, 1), qRgb(192, 192, 192));  // heading
    // Row 3 is the second week of the grid, so this cell is 9 March.
    EXPECT_EQ(CellColour(7, 3), qRgb(0, 255, 255));    // a Saturday
    EXPECT_EQ(CellColour(3, 3), qRgb(255, 255, 255));  // a Tuesday
    SavePicture("calendar-editor");
}

TEST_F(CalendarWindowQt, PickerShowsOnlyTheMonthArea) {
    Shared().CallingFormName = "F_Main1enddate";
    Calendar().Window.PickerDate = DayNumberFromDate(2024, 3, 20);
    ShowCalendarPicker(0);
    ASSERT_TRUE(F_Calendar().Visible());
    EXPECT_EQ(F_Calendar().Command2(2).Caption(), "Select As End Date");
    EXPECT_EQ(Calendar().Window.DaySelected, -1);
    SavePicture("calendar-picker");
}

TEST_F(CalendarWindowQt, TimePickerShowsItsListsPresetFromTheField) {
    Shared().CallingFormName = "F_Main1endhours";
    // The field must hold its text before the picker is shown, as the three lists are preset from
    // it: 01:45 PM becomes hour, quarter and half of the day.
    F_MAIN1().Text8.SetText("01:45 PM");
    ShowTimePicker();
    F_Hours().Show();
    ASSERT_TRUE(F_Hours().Visible());
    EXPECT_EQ(F_Hours().Command1(0).Caption(), "Select As End Time");
    // The hour is padded with a space, not a zero, so it differs from the field's text.
    EXPECT_EQ(F_Hours().Combo1.Text(), " 1");
    EXPECT_EQ(F_Hours().Combo2.Text(), ":45");
    EXPECT_EQ(F_Hours().Combo3.Text(), "PM");
    SavePicture("time-picker", *windows_->Backend().WindowOf(F_Hours()));
}

}  // namespace
}  // namespace kv::test
