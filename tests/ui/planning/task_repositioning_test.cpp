/*
 * Checks how tasks on the network chart are moved into columns by their depth. A test opens a
 * project of one subproject with given rows, columns and predecessors, runs AssignDepthColumns
 * directly or through RepositionTasks, and reads the stored records back. A placed task without
 * predecessor or left neighbour keeps its column; one with either goes one column right of the
 * deeper of them. FindLeftNeighbour supplies that neighbour and is also tested alone. The last
 * test covers the selection and its marker, which have to follow the current task.
 */
#include "ui/planning/task_repositioning.h"

#include <gtest/gtest.h>

#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "model/tasks/work_files.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/open_project.h"
#include "tests/support/ui_planning_run.h"

namespace kv::test {
namespace {

// Left out, the predecessors are all zero, which stands for a task that depends on nothing.
TaskPlan Linked(int16_t row, int16_t col, std::array<int16_t, 5> predecessors = {}) {
    TaskPlan task = Task("Task", row, col);
    task.predecessors = predecessors;
    return task;
}

class Repositioning : public OpenProjectTest<UiPlanningRun> {
  protected:
    void Open(const std::vector<TaskPlan>& tasks) { MakeProject("pert", {{"One", tasks, {}}}); }
    TaskRecord ReadTask(int16_t task) { return work_.current.tasks.Read(task); }
    // Listed in task number order, so the first entry belongs to task 1 whatever its place on the
    // chart.
    std::vector<int16_t> Columns() {
        std::vector<int16_t> columns;
        for (int16_t t = 1; t <= Shared().TaskCount; ++t) {
            columns.push_back(ReadTask(t).Col);
        }
        return columns;
    }
    std::vector<int16_t> DepthMarks() {
        std::vector<int16_t> marks;
        for (int16_t t = 1; t <= Shared().TaskCount; ++t) {
            // Read after the run, since it is the run that leaves the new column or -1 in this
            // word.
            marks.push_back(
                Work().current.predecessors.Read(t).words[PredecessorRecord::kMarkWord]);
        }
        return marks;
    }
};

// Columns and marks are both kept because they differ for a task that was not placed: its column
// stays as it was while its mark is -1.
struct DepthCase {
    const char* name;
    std::vector<TaskPlan> tasks;
    bool placedAll;
    std::vector<int16_t> columns;
    // Word 7 of each task's predecessor record: its new column, -1 where it was not placed.
    std::vector<int16_t> marks;
};

class DepthColumns : public Repositioning, public ::testing::WithParamInterface<DepthCase> {};

// The return value says whether every task was placed. False does not mean that nothing moved:
// beside a cycle the remaining tasks still get their new columns.
TEST_P(DepthColumns, PutEachTaskRightOfItsPredecessorsAndLeftNeighbour) {
    const DepthCase& c = GetParam();
    Open(c.tasks);
    EXPECT_EQ(AssignDepthColumns(), c.placedAll);
    EXPECT_EQ(Columns(), c.columns);
    EXPECT_EQ(DepthMarks(), c.marks);
}

// In the third case task 5 has predecessor 3 in column 2 and left neighbour 4 in column 0, so it
// goes to 2 + 1 = 3. Two tasks in one cell are each other's left neighbour and can never be
// placed, nor can a successor. Predecessor 407, an interlock, counts as column 0 and so gives
// column 1 unless a neighbour lies deeper. In the last case task 2 would need column 100, past the
// last one, 99, and then even task 4 stays at 5 instead of moving to 1.
INSTANTIATE_TEST_SUITE_P(
    Networks, DepthColumns,
    ::testing::Values(DepthCase{"ARootKeepsItsColumnAndItsSuccessorFollows",
                                {Linked(0, 5), Linked(1, 0, {1})},
                                true,
                                {5, 6},
                                {5, 6}},
                      DepthCase{"TheSecondRootOfARowFollowsItsLeftNeighbour",
                                {Linked(0, 0), Linked(0, 3)},
                                true,
                                {0, 1},
                                {0, 1}},
                      DepthCase{"TheDeeperOfPredecessorAndLeftNeighbourWins",
                                {Linked(0, 0), Linked(0, 1, {1}), Linked(0, 2, {2}), Linked(1, 0),
                                 Linked(1, 7, {3})},
                                true,
                                {0, 1, 2, 0, 3},
                                {0, 1, 2, 0, 3}},
                      DepthCase{"AMovedTaskGoesBackRightOfItsPredecessor",
                                {Linked(0, 4), Linked(2, 1, {1})},
                                true,
                                {4, 5},
                                {4, 5}},
                      DepthCase{"TwoTasksInOneCellWaitOnEachOtherWithTheirSuccessors",
                                {Linked(0, 2), Linked(0, 2), Linked(1, 6, {2}), Linked(2, 8)},
                                false,
                                {2, 2, 6, 8},
                                {-1, -1, -1, 8}},
                      DepthCase{"AnInterlockAloneGivesColumnOne",
                                {Linked(0, 0), Linked(1, 4, {407})},
                                true,
                                {0, 1},
                                {0, 1}},
                      DepthCase{"AnInterlockWithALeftNeighbourFollowsTheNeighbour",
                                {Linked(0, 3), Linked(0, 6, {407})},
                                true,
                                {3, 4},
                                {3, 4}},
                      DepthCase{
                          "ACycleKeepsItsTasksWhileTheOthersMove",
                          {Linked(0, 0), Linked(1, 4, {3}), Linked(2, 5, {2}), Linked(3, 9, {1})},
                          false,
                          {0, 4, 5, 1},
                          {0, -1, -1, 1}},
                      DepthCase{"NoTaskGoesBeyondTheLastColumnAndThenNoneMoves",
                                {Linked(0, 99), Linked(1, 0, {1}), Linked(2, 0), Linked(2, 5)},
                                false,
                                {99, 0, 0, 5},
                                {-1, -1, -1, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

// The result is 0 when the row holds no other task at or before the column. Task 5 in column 6
// sees tasks 1 and 3, both in column 4, and gets 1, the first in record order. Tasks 1 and 3 share
// a cell and therefore find each other.
TEST_F(Repositioning, FindsTheRightmostTaskNotBeyondOnesOwnColumnInTheRow) {
    Open({Linked(0, 4), Linked(0, 2), Linked(0, 4), Linked(1, 1), Linked(0, 6)});
    EXPECT_EQ(FindLeftNeighbour(1), 3) << "a task of the same cell";
    EXPECT_EQ(FindLeftNeighbour(3), 1) << "the first of equal columns in record order";
    EXPECT_EQ(FindLeftNeighbour(2), 0);
    EXPECT_EQ(FindLeftNeighbour(4), 0) << "another row";
    EXPECT_EQ(FindLeftNeighbour(5), 1);
}

TEST_F(Repositioning, WithTheOptionOffOnlyThePointerChanges) {
    Open({Linked(0, 0), Linked(0, 3)});
    F_MAIN1().m1_AutoReposition.SetChecked(false);
    RepositionTasks(1);
    EXPECT_EQ(Columns(), (std::vector<int16_t>{0, 3}));
    // The hourglass is set even though no task was moved, so the pointer does not depend on the
    // option.
    EXPECT_EQ(F_MAIN1().MousePointer(), MousePointer::Hourglass);

    F_MAIN1().m1_AutoReposition.SetChecked(true);
    // The option is on again here, so the mode alone is what keeps the columns.
    RepositionTasks(0);
    EXPECT_EQ(Columns(), (std::vector<int16_t>{0, 3})) << "mode 0 does nothing";
    RepositionTasks(1);
    // Task 2 follows its left neighbour in column 0 and moves from 3 to 1, which proves that the
    // setup had something to move all along.
    EXPECT_EQ(Columns(), (std::vector<int16_t>{0, 1}));
}

TEST_F(Repositioning, TheSelectionFollowsTheCurrentTaskWhereItIsVisible) {
    Open({Linked(0, 0), Linked(2, 5, {1})});
    SharedState& shared = Shared();
    MakeTaskCurrentForTest(shared, 2);
    // The visible corner has to be known before the run, because the marker is placed relative to
    // it.
    shared.FirstVisibleRow = 0;
    shared.FirstVisibleColumn = 0;
    ASSERT_TRUE(AssignDepthColumns());
    EXPECT_EQ(shared.CurrentTask, 2);
    EXPECT_EQ(shared.SelectedRow, 2);
    EXPECT_EQ(shared.SelectedColumn, 1);
    // Held by reference, so the checks after the second run see the label's new place.
    const Label& marker = F_MAIN1().Label22;
    // The marker sits 0.02 inside its cell: column 1 - 0 gives 1.02 and row 2 - 0 gives 2.02.
    EXPECT_DOUBLE_EQ(marker.Left(), 1.02);
    EXPECT_DOUBLE_EQ(marker.Top(), 2.02);

    // Task 2 is in column 1, now left of the first visible column. The selection becomes -1, -1
    // while task 2 stays current, so code that uses the selected row or column must expect -1.
    shared.FirstVisibleColumn = 2;
    ASSERT_TRUE(AssignDepthColumns());
    EXPECT_EQ(shared.SelectedRow, -1);
    EXPECT_EQ(shared.SelectedColumn, -1);
    EXPECT_DOUBLE_EQ(marker.Left(), 0.02) << "the first visible cell";
    EXPECT_DOUBLE_EQ(marker.Top(), 0.02);
}

}  // namespace
}  // namespace kv::test
