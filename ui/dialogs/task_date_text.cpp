/*
 * Turns a task's stored start and end into display text: the whole day through the system's date
 * format, the clock time through the calendar.
 */
#include "ui/dialogs/task_date_text.h"

#include <cmath>

#include "model/calendar/time_text.h"
#include "model/calendar/working_days.h"
#include "platform/date_format.h"
#include "platform/platform.h"

namespace kv {

std::string ShortDateText(double date) {
    return Platform().dateFormat->Format(static_cast<int32_t>(std::floor(date)));
}

DateTimeText TaskStartText(const TaskRecord& task) {
    return {ShortDateText(task.Start),
            FormatTimeUnit(Calendar(), task.StartUnit, task.Start, 0, 0)};
}

DateTimeText TaskEndText(const TaskRecord& task) {
    // Both parts of the duration count: 0 with 3 units sums to 3, so that task has a duration.
    const bool zeroDuration = task.Duration + task.DurationUnits < 1;
    std::string time =
        FormatTimeUnit(Calendar(), task.EndUnit, task.End, -1, zeroDuration ? -1 : 0);
    const double shownDate =
        time == "12:00 AM" && !zeroDuration ? NextWorkingDate(Calendar(), task.End, 1) : task.End;
    return {ShortDateText(shownDate), std::move(time)};
}

}  // namespace kv
