#pragma once
// The project both time-line charts are pinned with: tasks from a day to two months, one
// reaching into the next year, over a weekday holiday, a custom day and a one-shift day, labelled
// with their descriptions.

#include <string>
#include <utility>
#include <vector>

#include "base/day_number.h"
#include "forms/f_main1.h"
#include "model/calendar/calendar_model.h"
#include "tests/support/custom_days.h"
#include "tests/support/open_project.h"

namespace kv::test {

inline std::vector<TaskPlan> ChartPinTasks() {
    const std::pair<double, int16_t> spans[] = {
        {DayNumberFromDate(2024, 3, 11), 3}, {DayNumberFromDate(2024, 3, 14), 1},
        {DayNumberFromDate(2024, 3, 16), 9}, {DayNumberFromDate(2024, 2, 20), 40},
        {DayNumberFromDate(2024, 5, 2), 60}, {DayNumberFromDate(2025, 1, 6), 5}};
    std::vector<TaskPlan> tasks;
    for (const auto& [start, days] : spans) {
        TaskPlan task =
            Task("Task " + std::to_string(tasks.size() + 1), static_cast<int16_t>(tasks.size()));
        task.start = start;
        task.days = days;
        tasks.push_back(task);
    }
    return tasks;
}

// After the project is open: the days, and the bars labelled with their descriptions.
inline void SetChartPinDaysAndLabels() {
    F_MAIN1().m1_TimelineShowTaskDescription.SetChecked(true);
    InsertHoliday(DayNumberFromDate(2024, 3, 12));
    int16_t index = 0;
    InsertCustomDay(DayNumberFromDate(2024, 3, 20), index);
    InsertOneShiftDay(DayNumberFromDate(2024, 3, 14), "05:00 AM", 20, "05:00 PM", 67);
}

}  // namespace kv::test
