/*
 * Converts between a task's three flags and one number through a single table, searched by flags
 * for writing and by number for reading, so both directions agree.
 */
#include "model/tasks/critical_path_code.h"

#include "base/numbers.h"

namespace kv {

namespace {

struct CodeRow {
    int code;
    int16_t critical;
    int16_t important;
    int16_t asap;
};

// Important moves a code 10 away from zero: -1 becomes -11 and 2 becomes 12.
constexpr CodeRow kCodes[] = {
    {-1, -1, 0, -1},   {0, 0, 0, -1},   {1, -1, 0, 0},   {2, 0, 0, 0},
    {-11, -1, -1, -1}, {10, 0, -1, -1}, {11, -1, -1, 0}, {12, 0, -1, 0},
};

// The line is read up to 100 characters.
constexpr size_t kValueColumns = 90;

}  // namespace

std::string CriticalPathCode(const TaskRecord& task) {
    // The table holds only -1 and 0, so a flag stored as 1 must become -1 to match.
    int16_t important = task.Important != 0 ? -1 : 0;
    int16_t critical = task.Critical != 0 ? -1 : 0;
    int16_t asap = task.Asap != 0 ? -1 : 0;
    for (const CodeRow& row : kCodes) {
        if (row.important == important && row.critical == critical && row.asap == asap) {
            return std::to_string(row.code);
        }
    }
    return "0";  // unreachable: the table covers every combination
}

void ApplyCriticalPathCode(std::string_view valueText, TaskRecord& task) {
    double value = LeadingNumber(valueText.substr(0, kValueColumns));
    // The fallback is found by position: code 0 must stay the second row.
    const CodeRow* match = &kCodes[1];
    for (const CodeRow& row : kCodes) {
        // Compared without rounding, so 10.5 matches no row and keeps the fallback.
        if (value == row.code) {
            match = &row;
        }
    }
    task.Critical = match->critical;
    task.Important = match->important;
    task.Asap = match->asap;
}

}  // namespace kv
