/*
 * Checks how links between tasks are routed as lines through a grid of map cells. Build writes the
 * tasks, sets the used columns and rows, and fills the shared map, which the helpers then read. A
 * line leaves the predecessor's box, passes lanes, turns and junctions, and enters the next box
 * from the left; the parts it uses hold the predecessor's number, and a part at -1 is free. The
 * last test holds the routing to a second builder on random input.
 */
#include "model/planning/map_grid.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "model/planning/label_rows.h"
#include "model/planning/planning_state.h"
#include "model/planning/task_slots.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/open_project.h"
#include "tests/support/planning_run.h"

namespace kv::test {
namespace {

TaskPlan Linked(int16_t row, int16_t column, std::array<int16_t, 5> predecessors) {
    TaskPlan task = Task("T", row, column);
    task.predecessors = predecessors;
    return task;
}

class MapGridTest : public OpenProjectTest<PlanningRun> {
  protected:
    void Build(const std::vector<TaskPlan>& tasks) {
        MakeProject("map", {{"One", tasks, {}}});
        // Order matters: positions are settled first, because the used columns and rows are read
        // from them and the map takes its size from both.
        NormalizeCellPositions();
        Shared().UsedColumnCount = MaxTaskColumn();
        UpdateUsedRowCount();
        BuildMapGrid();
    }
    // Map column and row, from 1.
    int16_t Word(int column, int row, MapWord word) { return Map().At(column, row)[word]; }
    const MapGrid& Map() { return Planning().Map; }
};

TEST_F(MapGridTest, EmptySubprojectBounds) {
    Build({});
    EXPECT_EQ(Map().MapGridColumns, 8);
    EXPECT_EQ(Map().MapGridRows, 8);
    for (int column = 0; column <= 8; ++column) {
        for (int row = 0; row <= 8; ++row) {
            // Only the 4 by 4 routed area gets new cells; the rest of the 8 by 8 grid stays as
            // default cells. A new cell starts with -1 as its task, and the build puts 0 for no
            // task.
            const bool routed = column >= 1 && column <= 4 && row >= 1 && row <= 4;
            MapCell expected = routed ? NewMapCell() : MapCell{};
            expected[kCellTask] = 0;
            EXPECT_EQ(Map().At(column, row), expected) << column << "," << row;
        }
    }
    EXPECT_EQ(Map().At(-1, 99), MapCell{});
}

TEST_F(MapGridTest, UsedColumnsEqualToTheShownOnesDoubleTheRoutedArea) {
    Build({Task("A", 0, 3)});
    // Four used columns equal the four shown, so the routed width goes from 4 to 8, and the grid
    // is 4 wider than that.
    EXPECT_EQ(Map().routedColumns, 8);
    EXPECT_EQ(Map().MapGridColumns, 12);
    EXPECT_EQ(Map().routedRows, 4);
}

TEST_F(MapGridTest, NeighbourShapes) {
    Build({Task("A", 0, 0), Linked(0, 1, {1}), Linked(1, 2, {2})});
    // Tasks are given by row and column from 0, Word by column and row from 1, so task 3 at (1, 2)
    // is map cell (3, 2).
    EXPECT_EQ(Word(1, 1, kBoxOut), 1);
    EXPECT_EQ(Word(1, 1, kAcrossJunction), 1);
    EXPECT_EQ(Word(1, 1, kRightOut), 1);
    EXPECT_EQ(Word(2, 1, kLeftIn), 1);
    // Down-right: bend down in the own lane, on in the lane below, right into the box.
    EXPECT_EQ(Word(2, 1, kTurnLeftDown), 2);
    EXPECT_EQ(Word(2, 1, kLaneBottom), 2);
    EXPECT_EQ(Word(2, 2, kLaneTop), 2);
    EXPECT_EQ(Word(2, 2, kTurnTopRight), 2);
    EXPECT_EQ(Word(2, 2, kRightOut), 2);
    EXPECT_EQ(Word(3, 2, kLeftIn), 2);
    // Indexed by task and then by link slot; -1 means routed and 0 not.
    EXPECT_EQ(Map().LinkRouted[2][1], -1);
    EXPECT_EQ(Map().LinkRouted[3][1], -1);
    EXPECT_EQ(Map().LinkRouted[3][6], 3);
}

TEST_F(MapGridTest, UpRightLinkIsDrawnOrBlocked) {
    // A (map 1,2) before B (map 2,1).
    Build({Task("A", 1, 0), Linked(0, 1, {1})});
    EXPECT_EQ(Word(1, 2, kBoxOut), 1);
    EXPECT_EQ(Word(1, 2, kTurnLeftUp), 1);
    EXPECT_EQ(Word(1, 2, kLaneTop), 1);
    EXPECT_EQ(Word(1, 1, kLaneBottom), 1);
    EXPECT_EQ(Word(1, 1, kTurnBottomRight), 1);
    EXPECT_EQ(Word(2, 1, kLeftIn), 1);
    EXPECT_EQ(Word(2, 1, kDiagonalBlocked), 0);
    // C (map 1,1) before D (map 2,2) takes the lane first.
    Build({Task("C", 0, 0), Task("A", 1, 0), Linked(0, 1, {2}), Linked(1, 1, {1})});
    // The line from 1 to 4 holds the lane that the line from 2 to 3 needs, although task 3 has the
    // lower number. The refused line shows only as a mark in its target cell.
    EXPECT_EQ(Word(2, 1, kDiagonalBlocked), -1);
    EXPECT_EQ(Word(1, 2, kLaneTop), 1);
    EXPECT_EQ(Word(1, 2, kTurnLeftUp), -1);
    EXPECT_EQ(Map().LinkRouted[3][1], -1);  // counted as routed all the same
}

TEST_F(MapGridTest, StraightRouteCrossesEmptyCells) {
    Build({Task("A", 0, 0), Linked(0, 3, {1})});
    EXPECT_EQ(Word(4, 1, kLeftIn), 1);
    for (int column = 2; column <= 3; ++column) {
        // A line through an empty cell marks it with -1, which sets it apart from an untouched
        // cell's 0 and from a box's number.
        EXPECT_EQ(Word(column, 1, kCellTask), -1);
        EXPECT_EQ(Word(column, 1, kRightOut), 1);
        EXPECT_EQ(Word(column, 1, kLeftIn), 1);
    }
    EXPECT_EQ(Word(1, 1, kBoxOut), 1);
    EXPECT_EQ(Word(1, 1, kCellTask), 1);
    EXPECT_EQ(Map().LinkRouted[2][1], -1);
}

TEST_F(MapGridTest, ABoxInTheWayForcesTheLineToItsSides) {
    Build({Task("A", 0, 0), Task("X", 0, 1), Linked(0, 3, {1})});
    // Not counted as routed, yet the line is drawn straight to X in map cell (2, 1) and on from
    // its right side.
    EXPECT_EQ(Map().LinkRouted[3][1], 0);
    EXPECT_EQ(Word(2, 1, kCellTask), 2);
    EXPECT_EQ(Word(2, 1, kLeftIn), 1);
    EXPECT_EQ(Word(2, 1, kRightOut), 1);
    EXPECT_EQ(Word(3, 1, kCellTask), -1);
    EXPECT_EQ(Word(1, 1, kBoxOut), 1);
    EXPECT_EQ(Word(2, 2, kLaneTop), -1);  // the failed detours left nothing behind
}

TEST_F(MapGridTest, DetourTurnsUpAndRetriesTheNextTurnColumn) {
    Build({Task("A", 0, 0), Linked(3, 3, {1})});
    EXPECT_EQ(Word(4, 4, kLeftIn), 1);
    EXPECT_EQ(Word(3, 4, kLaneTop), 1);
    EXPECT_EQ(Word(3, 4, kTurnTopRight), 1);
    EXPECT_EQ(Word(3, 2, kThroughJunction), 1);
    EXPECT_EQ(Word(3, 1, kTurnLeftDown), 1);
    EXPECT_EQ(Word(2, 1, kCellTask), -1);
    EXPECT_EQ(Word(1, 1, kBoxOut), 1);
    EXPECT_EQ(Map().LinkRouted[2][1], -1);
    // A box in the arrival cell (map 3,1) sends the turn one column left.
    Build({Task("A", 0, 0), Task("Y", 0, 2), Linked(3, 3, {1})});
    EXPECT_EQ(Word(3, 4, kBoxOut), 1);
    EXPECT_EQ(Word(2, 4, kLaneTop), 1);
    EXPECT_EQ(Word(2, 1, kTurnLeftDown), 1);
    // Column 3 was tried first, and these -1 values show that the try was undone.
    EXPECT_EQ(Word(3, 1, kLaneBottom), -1);
    EXPECT_EQ(Word(3, 2, kThroughJunction), -1);
    EXPECT_EQ(Word(3, 1, kCellTask), 2);
    EXPECT_EQ(Map().LinkRouted[3][1], -1);
}

TEST_F(MapGridTest, LinksThatAreNeverRouted) {
    // Same column, later column, another subproject.
    Build({Task("A", 0, 0), Linked(1, 0, {1}), Linked(0, 2, {4, 401}), Task("D", 2, 3)});
    for (int column = 1; column <= Map().routedColumns; ++column) {
        for (int row = 1; row <= Map().routedRows; ++row) {
            MapCell cell = Map().At(column, row);
            // Task numbers are the only thing that may differ from a new cell, so they are masked.
            cell[kCellTask] = -1;
            EXPECT_EQ(cell, NewMapCell()) << column << "," << row;
        }
    }
}

TEST_F(MapGridTest, ChangeLogAgreesWithFullCopiesOnRandomSubprojects) {
    std::mt19937 random(16);
    for (int round = 0; round < 300; ++round) {
        const int count = 2 + static_cast<int>(random() % 60);
        std::set<std::pair<int16_t, int16_t>> taken;
        std::vector<TaskPlan> tasks;
        // At most 61 tasks are placed on 108 cells, so the search for free cells ends. Links may
        // point at the task itself, at later tasks or twice at the same one.
        while (static_cast<int>(tasks.size()) < count) {
            const auto row = static_cast<int16_t>(random() % 9);
            const auto column = static_cast<int16_t>(random() % 12);
            if (!taken.insert({row, column}).second) {
                continue;
            }
            TaskPlan task = Task("T", row, column);
            for (int16_t& link : task.predecessors) {
                if (random() % 2 == 0) {
                    link = static_cast<int16_t>(1 + random() % count);
                }
            }
            tasks.push_back(task);
        }
        MakeProject("random", {{"One", tasks, {}}});
        Shared().UsedColumnCount = MaxTaskColumn();
        UpdateUsedRowCount();
        BuildMapGridWithFullCopies();
        // A copy is needed because BuildMapGrid fills the same shared map. It also starts on the
        // map of the first build and so must clear it.
        const MapGrid reference = Planning().Map;
        MakeTaskCurrentForTest(Shared(), 7);
        BuildMapGrid();
        ASSERT_EQ(Planning().Map, reference) << "round " << round;
        EXPECT_EQ(Shared().CurrentTask, 7);
    }
}

}  // namespace
}  // namespace kv::test
