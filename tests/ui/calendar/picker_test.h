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
#include "tests/support/ui_calendar_run.h"
#include "tests/ui/planning/task_edits_test.h"

namespace kv::test {

class PickerTest : public TaskEditsTest<UiCalendarRun> {
  protected:
    PickerTest() {
        UpwardServices& s = Upward();
        auto record = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
        s.RefreshSummaryView = [this](int16_t kind) {
            calls.push_back("RefreshSummaryView " + std::to_string(kind));
        };
        s.IsTimelineTaskViewActive = [this] { return timelineTaskView; };
        s.RefreshTimelineInPlace = record("RefreshTimelineInPlace");
        s.RestoreSavedTimelineColumn = record("RestoreSavedTimelineColumn");
    }

    void SetUp() override {
        TaskPlan second = Task("second");
        second.predecessors = {1, 0, 0, 0, 0};
        MakeProject("picks", {{"one", {Task("first"), second}, {}}});
        Shared().ViewKey = ViewKeys::Entry;
        Shared().CurrentTask = 1;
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

    // 3/15/2024, the tasks' start.
    const double friday = Day(2024, 3, 15);
    int16_t timelineTaskView = 0;
};

}  // namespace kv::test
