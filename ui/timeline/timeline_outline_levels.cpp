/*
 * Promotes or demotes the outline item at the grid's current row, then renumbers the outline and
 * refreshes the window. The levels are listed before and after the change, and the project is
 * marked changed only when the lists differ.
 */
#include "ui/timeline/timeline_outline_levels.h"

#include <algorithm>
#include <vector>

#include "app/shared_state.h"
#include "forms/f_timeline2.h"
#include "model/planning/label_rows.h"
#include "model/planning/outline_numbers.h"
#include "model/planning/outline_rows.h"
#include "model/planning/planning_state.h"
#include "ui/timeline/timeline_opening.h"

namespace kv {

namespace {

// The label row of a grid row: the outline rows counted down to it.
int16_t LabelRowOfGridRow(int row) {
    // A task row yields the label row above it: with label, task, label, grid rows 2 and 3 give 1
    // and 2. A row below 1 gives 0.
    const PlanningState& planning = Planning();
    const int last = std::min<int>(row, kOutlineRowCapacity);
    int16_t labelRow = 0;
    for (int i = 1; i <= last; ++i) {
        if (planning.OutlineRowTable[i].Kind == RowOrderEntry::kLabelRow) {
            ++labelRow;
        }
    }
    return labelRow;
}

std::vector<int16_t> Levels() {
    std::vector<int16_t> levels;
    for (int16_t row = 1; row <= Shared().LabelRowCount; ++row) {
        levels.push_back(ReadLabelRecord(row).level);
    }
    return levels;
}

}  // namespace

void ChangeTimelineOutlineLevel(int16_t direction) {
    const int16_t labelRow = LabelRowOfGridRow(F_Timeline2().MSFlexGrid1.Row());
    const std::vector<int16_t> before = Levels();
    // Every direction other than 0 demotes.
    const LevelChange change = direction == 0 ? LevelChange::Promote : LevelChange::Demote;
    if (!ChangeLabelRowLevel(labelRow, change)) {
        return;
    }
    // Leaving the project would otherwise drop the new outline unasked.
    if (Levels() != before) {
        Shared().ProjectChanged = -1;
    }
    RenumberLabelRows();
    RefreshTimeline();
}

}  // namespace kv
