#pragma once
// The fixture of the pickers' tests: an open project of two tasks (the second after the first),
// the main window shown with task 1 current, and the services above the calendar recorded.

#include <string>

#include "base/day_number.h"
#include "forms/f_calendar.h"
#include "forms/f_hours.h"
#include "forms/f_summary.h"
#include "forms/f_timeline2.h"
#include "model/calendar/calendar_state.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/ui_calendar_run.h"
#include "tests/ui/planning/task_edits_test.h"
#include "ui/calendar/calendar_dialog.h"

namespace kv::test {

class PickerTest : public TaskEditsTest<UiCalendarRun> {
  protected:
    PickerTest() { RecordTimelineWindowCalls(calls); }

    void SetUp() override {
        TaskPlan second = Task("second");
        second.predecessors = {1, 0, 0, 0, 0};
        MakeProject("picks", {{"one", {Task("first"), second}, {}}});
        Shared().ViewKey = ViewKeys::Entry;
        MakeTaskCurrentForTest(Shared(), 1);
        Main().Show();
        Upward().ShowTaskDetails(Shared().CurrentTask);
        calls.clear();
    }

    static double Day(int year, int month, int day) { return DayNumberFromDate(year, month, day); }

    // The opener's part: the field tag stored and its window disabled.
    void OpenFrom(const char* tag) {
        Shared().CallingFormName = tag;
        Main().SetEnabled(false);
        F_Summary().SetEnabled(false);
    }

    // An opener whose closing step and taking back of its window are recorded as "closed" and
    // "takeBack done", "takeBack cancelled", "takeBack start" or "takeBack end"; it takes its
    // window back while openerTakesBack says so.
    CalendarOpener RecordingOpener() {
        CalendarOpener opener;
        opener.closed = [this] { calls.push_back("closed"); };
        opener.takeBack = [this](CalendarExit exit) {
            static constexpr const char* kExits[] = {"done", "cancelled", "start", "end"};
            calls.push_back(std::string("takeBack ") + kExits[static_cast<int>(exit)]);
            return openerTakesBack;
        };
        return opener;
    }

    // 3/15/2024, the tasks' start.
    const double friday = Day(2024, 3, 15);
    bool openerTakesBack = false;
};

}  // namespace kv::test
