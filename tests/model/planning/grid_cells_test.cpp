/*
 * Checks two ways to find the task in a grid cell and two questions about where predecessors lie.
 * The matrix is a snapshot that answers only after a build and only within its size; the scan
 * reads the task records and so sees a move at once. The tests write positions straight into the
 * current subproject's records, then build and ask.
 */
#include "model/planning/grid_cells.h"

#include <gtest/gtest.h>

#include "model/planning/planning_state.h"
#include "model/planning/task_slots.h"
#include "tests/support/open_project.h"
#include "tests/support/planning_run.h"

namespace kv::test {
namespace {

class GridCellsTest : public OpenProjectTest<PlanningRun> {
  protected:
    void Place(int16_t task, int16_t row, int16_t column) {
        TaskRecord record = work_.current.tasks.Read(task);
        record.Row = row;
        record.Col = column;
        work_.current.tasks.Write(task, record);
    }
};

TEST_F(GridCellsTest, MatrixKeepsTheHigherAndTheScanFindsTheLowerRecordOfASharedCell) {
    std::vector<TaskPlan> tasks;
    for (int16_t i = 0; i < 8; ++i) {
        tasks.push_back(Task("T", i, 0));
    }
    MakeProject("cells", {{"One", tasks, {}}});
    Place(3, 2, 5);
    Place(7, 2, 5);
    BuildCellTaskMatrix(10, 10);
    EXPECT_EQ(TaskAtCell(2, 5), 7);
    EXPECT_EQ(FindTaskAtCell(2, 5), 3);
    NormalizeCellPositions();
    // Without this second build the matrix would still hold 7. Its 3 shows that normalizing moved
    // task 7 out of the shared cell, since the higher record would win there.
    BuildCellTaskMatrix(10, 10);
    EXPECT_EQ(TaskAtCell(2, 5), 3);
    EXPECT_EQ(FindTaskAtCell(2, 5), 3);
}

TEST_F(GridCellsTest, LookupsOutsideTheMatrixOrBeforeItsBuildGiveNoTask) {
    MakeProject("cells", {{"One", {Task("A", 0, 0), Task("B", 4, 9), Task("C", 1, 1)}, {}}});
    EXPECT_EQ(TaskAtCell(0, 0), 0);  // never built
    Place(3, -1, 2);                 // a damaged record stays out of the matrix
    BuildCellTaskMatrix(3, 3);
    EXPECT_EQ(TaskAtCell(0, 0), 1);
    EXPECT_EQ(TaskAtCell(4, 9), 0);
    EXPECT_EQ(FindTaskAtCell(4, 9), 2);
    for (const auto& [row, column] :
         {std::pair<int16_t, int16_t>{-1, 0}, {0, -1}, {4, 0}, {0, 4}, {32767, 32767}}) {
        EXPECT_EQ(TaskAtCell(row, column), 0) << row << "," << column;
    }
    // A negative size leaves an empty matrix, so task 1 from the earlier build is gone.
    BuildCellTaskMatrix(-1, 5);
    EXPECT_EQ(TaskAtCell(0, 0), 0);
}

TEST_F(GridCellsTest, AMovedTaskIsFoundAtOnceButInTheMatrixOnlyAfterTheNextBuild) {
    MakeProject("cells", {{"One", {Task("A", 0, 0)}, {}}});
    BuildCellTaskMatrix(5, 5);
    Place(1, 2, 2);
    EXPECT_EQ(FindTaskAtCell(2, 2), 1);
    EXPECT_EQ(TaskAtCell(2, 2), 0);
    EXPECT_EQ(TaskAtCell(0, 0), 1);
}

TEST_F(GridCellsTest, PredecessorsBesideOrDistantAreToldApart) {
    struct Case {
        const char* name;
        // The five predecessor slots may have gaps: in one case the last is filled while three
        // before it are 0, so a search must not end at the first 0. Number 401 belongs to another
        // subproject and counts for neither answer.
        std::array<int16_t, 5> links;
        int16_t beside;
        int16_t distant;
    };
    // Task 4 sits at (1, 2); 1 at (1, 1) beside it, 2 at (0, 1) and 3 at (1, 0) away from it.
    const Case cases[] = {
        {"none", {0, 0, 0, 0, 0}, 0, 0},
        {"beside", {0, 1, 0, 0, 0}, -1, 0},
        {"distant", {2, 0, 0, 0, 0}, 0, -1},
        {"both", {3, 0, 0, 0, 1}, -1, -1},
        {"interlock only", {401, 0, 0, 0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        TaskPlan task = Task("D", 1, 2);
        task.predecessors = c.links;
        MakeProject("links",
                    {{"One", {Task("A", 1, 1), Task("B", 0, 1), Task("C", 1, 0), task}, {}}});
        EXPECT_EQ(HasPredecessorInPreviousCell(4), c.beside) << c.name;
        EXPECT_EQ(HasDistantPredecessor(4), c.distant) << c.name;
    }
}

}  // namespace
}  // namespace kv::test
