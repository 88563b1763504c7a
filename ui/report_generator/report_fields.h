#pragma once
// What the cost, staffing and reminder builders put into their fields: lines of fields placed
// by column, number texts right-aligned in their widths, a task's shown end date
// and the walk over the summary list's subprojects.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "records/task_records.h"

namespace kv {

class CheckBox;

bool Ticked(const CheckBox& box);
void SetTicked(CheckBox& box, bool ticked);

struct Field {
    int column;
    std::string text;
    int width = -1;  // below 0: the whole text
};

// The fields placed on a line of blanks, in order: a later field overwrites an earlier one.
std::string LineOf(std::initializer_list<Field> fields);

std::string Dashes(int count);
// A 32-bit float as number text (".5" for a half), right-aligned.
std::string QuantityText(float value, int width);

// -1 when the task has no duration (Duration + DurationUnits below 1), else 0.
int16_t ZeroDurationFlag(const TaskRecord& task);
// The end date a report shows: the day after End when the task's last quarter-hour ends at
// midnight ("12:00 AM") and it has a duration.
double ShownEndDate(const TaskRecord& task);

// The two trimmed name characters that tag a task of a project of several subprojects, or
// nothing for a project of one.
std::string SubprojectTag(int16_t subproject, std::string_view open, std::string_view close);

}  // namespace kv
