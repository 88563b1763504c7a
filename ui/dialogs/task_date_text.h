#pragma once
// A task's start and end as the task field bar and the link manager show them: short dates
// and clock times.

#include <string>

#include "records/task_records.h"

namespace kv {

struct DateTimeText {
    std::string date;
    std::string time;
};

// The date in the system's short date form.
std::string ShortDateText(double date);

DateTimeText TaskStartText(const TaskRecord& task);
// A task with duration that ends at midnight ("12:00 AM") shows the next working date as its
// end date; a zero-duration task keeps its stored end date.
DateTimeText TaskEndText(const TaskRecord& task);

}  // namespace kv
