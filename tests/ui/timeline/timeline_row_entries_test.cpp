/*
 * Checks how a grid row of the timeline resolves to an entry of the outline table and to a task
 * number, with outline rows shown and hidden. Each test fills the table through SetTable and then
 * queries it by grid row.
 */
#include "ui/timeline/timeline_row_entries.h"

#include <gtest/gtest.h>

#include "model/planning/planning_state.h"
#include "tests/ui/timeline/timeline_window_fixture.h"

namespace kv::test {
namespace {

// Three tasks; the outline table is set by each test.
class TimelineRowEntries : public TimelineWindowTest {
  protected:
    void SetTable(std::initializer_list<RowOrderEntry> entries) {
        PlanningState& planning = Planning();
        // Clearing first leaves defaults past the count, and the pre-increment below starts at 1,
        // so index 0 is never filled.
        planning.OutlineRowTable = {};
        int16_t index = 0;
        for (const RowOrderEntry& entry : entries) {
            planning.OutlineRowTable[++index] = entry;
        }
        planning.OutlineRowCount = index;
    }
};

constexpr RowOrderEntry LabelEntry(int16_t row) {
    return {RowOrderEntry::kLabelRow, row};
}
constexpr RowOrderEntry TaskEntry(int16_t task) {
    return {RowOrderEntry::kTask, task};
}

// With three tasks, the task entries 0 and 4 in rows 3 and 4 give no entry, while the label entry
// 0 in row 5 comes back as it stands: only task numbers are range-checked.
TEST_F(TimelineRowEntries, ATaskNumberOutsideTheSubprojectOrARowPastTheTableIsNoEntry) {
    SetTable({LabelEntry(1), TaskEntry(2), TaskEntry(0), TaskEntry(4), LabelEntry(0)});
    EXPECT_EQ(OutlineEntryOfGridRow(1), LabelEntry(1));
    EXPECT_EQ(OutlineEntryOfGridRow(2), TaskEntry(2));
    EXPECT_EQ(OutlineEntryOfGridRow(3), std::nullopt);
    EXPECT_EQ(OutlineEntryOfGridRow(4), std::nullopt);
    EXPECT_EQ(OutlineEntryOfGridRow(5), LabelEntry(0));
    for (int row : {0, -1, 6, kOutlineRowCapacity + 1}) {
        EXPECT_EQ(OutlineEntryOfGridRow(row), std::nullopt) << row;
    }
    // 0 means both an outline row and a refused entry.
    EXPECT_EQ(TaskOfGridRow(2), 2);
    EXPECT_EQ(TaskOfGridRow(1), 0);
    EXPECT_EQ(TaskOfGridRow(4), 0);
}

TEST_F(TimelineRowEntries, WithOutlineRowsHiddenTheGridCountsTheTaskEntriesAlone) {
    SetTable({LabelEntry(1), TaskEntry(1), LabelEntry(2), TaskEntry(2), TaskEntry(3)});
    Shared().Options.DisplaySummaryInformation = 0;
    // Position is the grid row: rows 1 to 3 find the tasks at table indexes 2, 4 and 5, and row 4
    // has no fourth task, so it gives 0.
    const int16_t indexes[] = {0, 2, 4, 5, 0};
    for (int row = 0; row <= 4; ++row) {
        EXPECT_EQ(GridRowToOutlineIndex(row), indexes[row]) << row;
    }
    Shared().Options.DisplaySummaryInformation = -1;
    EXPECT_EQ(GridRowToOutlineIndex(3), 3);
    // With outline rows shown the row is its own index, even past the five filled entries; beyond
    // the capacity it is 0.
    EXPECT_EQ(GridRowToOutlineIndex(9), 9);
    EXPECT_EQ(GridRowToOutlineIndex(kOutlineRowCapacity + 1), 0);
}

}  // namespace
}  // namespace kv::test
