// The calendar and the time picker keep their openers' continuations in the run: a run that
// ended leaves none to the windows of the next.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ui_calendar_run.h"
#include "ui/calendar/calendar_dialog.h"
#include "ui/calendar/picker_openers.h"
#include "ui/calendar/time_picker.h"

namespace kv::test {
namespace {

TEST(PickerOpenersDeathTest, ARunThatEndedLeavesItsOpenersToNoOtherRun) {
    std::vector<std::string> calls;
    {
        UiCalendarRun first;
        // As the pickers keep them when they open.
        PickerOpeners& openers = InstalledPickerOpeners();
        openers.calendar.takeBack = [&calls](CalendarExit) {
            calls.push_back("the first run's calendar takeBack");
            return true;
        };
        openers.timePicker.closed = [&calls] { calls.push_back("the first run's picker closed"); };
    }
    EXPECT_DEATH(InstalledPickerOpeners(), "picker openers used but not installed");
    UiCalendarRun second;
    EXPECT_FALSE(CalendarOpenerTookItsWindowBack(CalendarExit::Cancelled));
    ApplyPickedTime(1);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace kv::test
