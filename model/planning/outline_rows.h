#pragma once
// The outline row table: the label rows of the current subproject in order, each followed by
// the tasks of its grid row from left to right. The time-lines, the timeline window, the Gantt
// view and the LPI export walk it right after they build it.

#include <array>
#include <cstdint>

namespace kv {

struct RowOrderEntry {
    static constexpr int16_t kTask = -1;
    static constexpr int16_t kLabelRow = 0;
    int16_t Kind = kLabelRow;
    // The task's record number, the label row's number, or 0 in an empty row.
    int16_t Value = 0;
    friend bool operator==(const RowOrderEntry&, const RowOrderEntry&) = default;
};

// Every task (200) and every label row (200) of a subproject has a place.
inline constexpr int16_t kOutlineRowCapacity = 400;
// Positions 1 .. kOutlineRowCapacity (index 0 unused).
using OutlineRowArray = std::array<RowOrderEntry, kOutlineRowCapacity + 1>;

// Whether the table keeps its label rows: summary information is displayed and the time-line
// does not show one row per subproject.
bool OutlineRowsShown();

// Rebuilds OutlineRowTable, OutlineRowCount and OutlineRowEnd from the current subproject's
// tasks, TaskDisplayOrder and label rows up to the last titled one. Label rows take part only
// outside the Numbers style, and stay only while OutlineRowsShown. Tasks that TaskDisplayOrder does
// not list in ascending rows are left out, their positions empty and still counted.
void BuildGanttRowOrder();

}  // namespace kv
