// The date picker opened with a click on the main window's start date box, played with the
// user's clicks on the real windows: a day without work is refused, and Cancel then leaves the
// task and its start box as they were, also once the box has lost the focus.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

#include "base/day_number.h"
#include "forms/f_calendar.h"
#include "forms/f_main1.h"
#include "model/calendar/calendar_state.h"
#include "model/tasks/work_files.h"
#include "platform/platform.h"
#include "tests/program/qt/main_window_qt.h"
#include "tests/support/open_project.h"
#include "ui/dialogs/task_date_text.h"
#include "ui/main/view_switching.h"

namespace kv::test {
namespace {

class StartDatePickerQt : public MainWindowQt {
  protected:
    // The caption and text of each message box shown while it lives, each answered with a click on
    // its first button.
    class MessageBoxAnswers {
      public:
        MessageBoxAnswers() {
            timer_.setInterval(10);
            QObject::connect(&timer_, &QTimer::timeout, [this] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box == nullptr || !box->isVisible()) {
                    return;
                }
                shown_.push_back(box->windowTitle().toStdString() + ": " +
                                 box->text().toStdString());
                ClickOnScreen(*box->buttons().constFirst());
            });
            timer_.start();
        }
        const std::vector<std::string>& Shown() const { return shown_; }

      private:
        QTimer timer_;
        std::vector<std::string> shown_;
    };

    StartDatePickerQt() {
        SizeWindow(9600, 7200);
        TaskPlan first = Task("First");
        first.start = friday;
        MakeOpenProject(folder_.path(), Platform().clock->Today(), "plan",
                        {{"Job", {first}, {"Row"}}});
        ShowEntryView(-1);
        Settle();
        // The first task's cell, at the grid's top left.
        ClickOnScreen(*WidgetOf(F_MAIN1().Picture3), QPoint(5, 5));
    }

    static F_CalendarForm& Picker() { return F_Calendar(); }
    // A click into the middle of the month grid's cell that holds the date; the grid's scale is
    // 100 a cell, its first row the weekdays' names.
    void ClickDay(double date) {
        const MonthGridDates& grid = Calendar().Window.MonthGrid;
        QWidget& picture = *WidgetOf(Picker().Picture2);
        const QSize size = picture.contentsRect().size();
        for (int week = 1; week <= 6; ++week) {
            for (int weekday = 1; weekday <= 7; ++weekday) {
                if (grid[week][weekday] == date) {
                    ClickOnScreen(picture, QPoint(size.width() * (weekday * 100 - 50) / 700,
                                                  size.height() * ((week + 1) * 100 - 50) / 700));
                    return;
                }
            }
        }
        FAIL() << "no cell holds " << date;
    }
    // Where the first task lies.
    static std::string Dates() {
        const TaskRecord task = Work().current.tasks.Read(1);
        return std::to_string(task.Start) + " " + std::to_string(task.StartUnit) + " - " +
               std::to_string(task.End) + " " + std::to_string(task.EndUnit);
    }

    // Friday 9 January 2009.
    const double friday = DayNumberFromDate(2009, 1, 9);
};

TEST_F(StartDatePickerQt, CancelAfterARefusedDayLeavesTheTaskAndItsStartBoxAsTheyWere) {
    ASSERT_EQ(Shared().CurrentTask, 1);
    ASSERT_TRUE(F_MAIN1().m1_DatePicker.Checked());
    const std::string dates = Dates();
    const std::string startText = ShortDateText(friday);
    ASSERT_EQ(F_MAIN1().Text6.Text(), startText);
    const MessageBoxAnswers answers;

    ClickOnScreen(F_MAIN1().Text6);
    ASSERT_TRUE(Picker().Visible());
    ClickDay(friday + 1);
    ClickOnScreen(Picker().Command2(2));
    const std::vector<std::string> refusal{
        "Warning: Selected Date is not a scheduled work day\n\nPlease select another date."};
    ASSERT_EQ(answers.Shown(), refusal);
    ASSERT_TRUE(Picker().Visible());
    ClickOnScreen(Picker().Command2(1));
    EXPECT_FALSE(Picker().Visible());
    EXPECT_EQ(F_MAIN1().Text6.Text(), startText);

    // The start box loses the focus to the description box.
    ClickOnScreen(F_MAIN1().Text4);
    EXPECT_EQ(answers.Shown(), refusal);
    EXPECT_EQ(Dates(), dates);
    EXPECT_EQ(F_MAIN1().Text6.Text(), startText);
}

}  // namespace
}  // namespace kv::test
