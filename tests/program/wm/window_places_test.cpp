// Windows opened again and again, with the user's clicks, on an X server whose window manager
// frames them: each comes up with its frame where its Left and Top say, every time.

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "forms/f_calendar.h"
#include "forms/f_main1.h"
#include "forms/f_name1.h"
#include "forms/f_notes.h"
#include "forms/f_task_resources.h"
#include "forms/f_timeline2.h"
#include "platform/platform.h"
#include "tests/program/wm/x_server_clicks.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/open_project.h"
#include "tests/support/qt_program.h"
#include "ui/main/view_switching.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << point.x() << "," << point.y();
}
QT_END_NAMESPACE

namespace kv::test {
namespace {

class WindowPlacesQt;

struct Reopening {
    const char* name;
    // The window whose place is checked.
    Form& (*window)();
    // The user's steps that show it, and those that take it away again.
    std::function<void(WindowPlacesQt&)> open;
    std::function<void(WindowPlacesQt&)> close;
};

void PrintTo(const Reopening& row, std::ostream* out) {
    *out << row.name;
}

class WindowPlacesQt : public QtProgramTest, public ::testing::WithParamInterface<Reopening> {
  public:
    // As the user starts the program: its first window comes up where the program puts it.
    WindowPlacesQt() {
        RunMain();
        TaskPlan first = Task("First");
        first.start = DayNumberFromDate(2009, 1, 9);
        MakeOpenProject(folder_.path(), Platform().clock->Today(), "plan",
                        {{"Job", {first}, {"Row"}}});
        ShowEntryView(-1);
        Settle();
        MakeTaskCurrentForTest(Shared(), 1);
    }

    void Click(const Control& control) { ClickOnScreen(control); }
    void Choose(const MenuItem& item) {
        Backend().ActionOf(item)->trigger();
        Settle();
    }

    // Left and Top, to the nearest of the screen's 15 twips a pixel.
    static QPoint Pixels(const Form& form) {
        return {static_cast<int>(std::lround(form.Left() / 15.0)),
                static_cast<int>(std::lround(form.Top() / 15.0))};
    }

    // Where the window's frame is once the window manager framed it and all it did has reached
    // the program, and Left and Top of the form in pixels: when the two differ, the frame went
    // elsewhere.
    struct Place {
        QPoint frame;
        QPoint form;
    };
    Place PlaceOf(const Form& form) {
        const QMainWindow& window = WindowOf(form);
        const QPoint wanted = Pixels(form);
        RunEventsUntil([&] {
            return window.isVisible() && window.frameGeometry() != window.geometry() &&
                   window.pos() == wanted;
        });
        // A late move of the window manager's shows by now.
        EXPECT_TRUE(TheWindowManagersWorkReached(window));
        return {window.pos(), Pixels(form)};
    }
};

TEST_P(WindowPlacesQt, ComesBackWithItsFrameWhereItWasEachTime) {
    const Reopening& row = GetParam();
    std::optional<QPoint> first;
    // The window already shown, if it is, counts as its first opening.
    for (int opening = row.window().Visible() ? 0 : 1; opening <= 3; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        if (opening > 0) {
            row.open(*this);
        }
        const Form& form = row.window();
        ASSERT_TRUE(form.Visible());
        const Place place = PlaceOf(form);
        EXPECT_EQ(place.frame, place.form);
        first = first.value_or(place.form);
        EXPECT_EQ(place.form, *first);
        if (opening > 0) {
            row.close(*this);
        }
    }
}

Form& MainWindow() {
    return F_MAIN1();
}
Form& TimelineWindow() {
    return F_Timeline2();
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowPlacesQt,
    ::testing::Values(
        Reopening{"MainWindowAfterTheNotesBox", MainWindow,
                  [](WindowPlacesQt& test) {
                      test.Click(F_MAIN1().Picture10(7));
                      test.Click(F_NOTES().Command1(0));
                  },
                  [](WindowPlacesQt&) {}},
        Reopening{"MainWindowAfterTheTimelineWindow", MainWindow,
                  [](WindowPlacesQt& test) {
                      test.Click(F_MAIN1().PB1(10));
                      test.Choose(F_Timeline2().m3_Planning);
                  },
                  [](WindowPlacesQt&) {}},
        Reopening{"TimelineWindowAfterThePlanningView", TimelineWindow,
                  [](WindowPlacesQt& test) { test.Click(F_MAIN1().PB1(10)); },
                  [](WindowPlacesQt& test) { test.Choose(F_Timeline2().m3_Planning); }},
        Reopening{"DatePicker", []() -> Form& { return F_Calendar(); },
                  [](WindowPlacesQt& test) { test.Click(F_MAIN1().Text6); },
                  [](WindowPlacesQt& test) { test.Click(F_Calendar().Command2(1)); }},
        Reopening{"CostsDialog", []() -> Form& { return F_TaskResources(); },
                  [](WindowPlacesQt& test) { test.Click(F_MAIN1().Command4(2)); },
                  [](WindowPlacesQt& test) { test.Click(F_TaskResources().Command2(1)); }},
        Reopening{"AddWindowBox", []() -> Form& { return F_Name1(); },
                  [](WindowPlacesQt& test) { test.Choose(F_MAIN1().m1_add_window); },
                  [](WindowPlacesQt& test) { test.Click(F_Name1().Command1); }}));

}  // namespace
}  // namespace kv::test
