/*
 * Checks the table that lists label rows and tasks in the order an outline shows them. The fixture
 * opens a one-subproject project, sets the options in the shared state and normalises the cells,
 * which fills the display order; BuildGanttRowOrder then turns these into the row table, its count
 * and its end. Entries renders the counted part of the table as a short text and fails on
 * leftovers behind it. The cases cover option and title combinations, a project of 200 tasks and
 * 200 titles, and display orders written by hand after opening.
 */
#include "model/planning/outline_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "model/planning/planning_state.h"
#include "model/planning/task_slots.h"
#include "tests/support/open_project.h"
#include "tests/support/planning_run.h"

namespace kv::test {
namespace {

struct RowOrderCase {
    const char* name;
    // Styles 2 and 3 list label rows; with style 1 the same titles and tasks give tasks alone.
    int32_t style;
    int16_t summaryInformation;
    int16_t summaryRowsMode;
    // Title i belongs to grid row i + 1. The last title that is not blank decides how many label
    // rows are listed: {"r1", "", "r3"} gives L1 to L3, blank row 2 included, while {"r1", ""}
    // gives just L1.
    std::vector<std::string> rowTitles;
    // Named by one letter; the records are stored out of grid order.
    std::vector<TaskPlan> tasks;
    // "L2" label row 2, a letter a task, "-" an empty row.
    std::string entries;
    // One past the rows laid out: 4 tasks and 3 label rows give 8. The cases with summary
    // information off or one row per subproject still expect 8 although their entries are the four
    // tasks, so this value does not follow from the entries.
    int16_t end;
};

class OutlineRowsTest : public OpenProjectTest<PlanningRun> {
  protected:
    void Open(const std::vector<TaskPlan>& tasks, const std::vector<std::string>& titles,
              int32_t style, int16_t summaryInformation = -1, int16_t summaryRowsMode = 0) {
        MakeProject("rows", {{"One", tasks, titles}});
        Shared().Options.TaskNumberingStyle = style;
        Shared().Options.DisplaySummaryInformation = summaryInformation;
        Shared().SummaryRowsMode = summaryRowsMode;
        // Has to come after the project is made: it sorts the tasks by row and column into
        // TaskDisplayOrder, from which BuildGanttRowOrder takes them.
        NormalizeCellPositions();
    }

    // Positions 1 .. OutlineRowCount; every later position must be an empty row.
    std::string Entries() {
        const PlanningState& planning = Planning();
        std::string text;
        for (int p = 1; p <= kOutlineRowCapacity; ++p) {
            const RowOrderEntry& entry = planning.OutlineRowTable[p];
            // Looking past the count catches entries left over from an earlier build, which the
            // text alone would not show.
            if (p > planning.OutlineRowCount) {
                EXPECT_EQ(entry, RowOrderEntry{}) << "position " << p;
                continue;
            }
            if (!text.empty()) {
                text += ' ';
            }
            if (entry.Kind == RowOrderEntry::kTask) {
                // Value is a record number in the current set, so the letter tells which record
                // landed here, wherever it is stored.
                text += TrimBlanks(work_.current.tasks.Read(entry.Value).Description);
            } else if (entry.Value == 0) {
                text += '-';
            } else {
                text += "L" + std::to_string(entry.Value);
            }
        }
        return text;
    }
};

class RowOrderTableTest : public OutlineRowsTest,
                          public ::testing::WithParamInterface<RowOrderCase> {};

const std::vector<std::string> kThreeTitles = {"r1", "r2", "r3"};
// A and B in grid row 1, C in row 3, D in row 5.
const std::vector<TaskPlan> kFourTasks = {Task("D", 4, 0), Task("B", 0, 1), Task("C", 2, 0),
                                          Task("A", 0, 0)};

TEST_P(RowOrderTableTest, ListsLabelRowsAndTasksInOutlineOrder) {
    const RowOrderCase& c = GetParam();
    Open(c.tasks, c.rowTitles, c.style, c.summaryInformation, c.summaryRowsMode);
    // Plausible stale entries in the whole table, so that a build which leaves a later position
    // untouched fails in Entries.
    Planning().OutlineRowTable.fill({RowOrderEntry::kTask, 9});
    BuildGanttRowOrder();
    EXPECT_EQ(Entries(), c.entries);
    EXPECT_EQ(Planning().OutlineRowEnd, c.end);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowOrderTableTest,
    ::testing::Values(
        RowOrderCase{"Outline", 2, -1, 0, kThreeTitles, kFourTasks, "L1 A B L2 L3 C D", 8},
        RowOrderCase{"IndentedOutline", 3, -1, 0, kThreeTitles, kFourTasks, "L1 A B L2 L3 C D", 8},
        RowOrderCase{"NumbersStyleHasNoLabelRows", 1, -1, 0, kThreeTitles, kFourTasks, "A B C D",
                     5},
        RowOrderCase{"NoTitledRow", 2, -1, 0, {"", " ", ""}, kFourTasks, "A B C D", 5},
        RowOrderCase{"BlankRowBetweenTitledOnes",
                     2,
                     -1,
                     0,
                     {"r1", "", "r3"},
                     {Task("C", 2, 0), Task("A", 0, 0)},
                     "L1 A L2 L3 C",
                     6},
        RowOrderCase{"TasksBelowTheLastTitledRow",
                     2,
                     -1,
                     0,
                     {"r1", ""},
                     {Task("D", 3, 0), Task("C", 2, 1), Task("B", 2, 0), Task("A", 0, 0)},
                     "L1 A B C D",
                     6},
        RowOrderCase{"TitledRowsBelowTheLastTask",
                     2,
                     -1,
                     0,
                     {"r1", "r2", "r3", "r4"},
                     {Task("A", 0, 0)},
                     "L1 A L2 L3 L4",
                     6},
        RowOrderCase{"SummaryInformationOff", 2, 0, 0, kThreeTitles, kFourTasks, "A B C D", 8},
        RowOrderCase{"OneRowPerSubproject", 2, -1, -1, kThreeTitles, kFourTasks, "A B C D", 8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OutlineRowsTest, TwoHundredTasksAndTwoHundredTitledRowsFillEveryPosition) {
    std::vector<TaskPlan> tasks;
    std::vector<std::string> titles;
    for (int16_t row = 0; row < 200; ++row) {
        // Record row + 1 goes to zero-based grid row 199 - row, so storage order is the reverse of
        // grid order: record 1 is in the last row and record 200 in the first.
        tasks.push_back(Task("T" + std::to_string(200 - row), static_cast<int16_t>(199 - row)));
        titles.push_back("r" + std::to_string(row + 1));
    }
    Open(tasks, titles, 2);
    BuildGanttRowOrder();
    const PlanningState& planning = Planning();
    EXPECT_EQ(planning.OutlineRowCount, 400);
    EXPECT_EQ(planning.OutlineRowEnd, 401);
    for (int16_t row = 1; row <= 200; ++row) {
        // Label rows and tasks alternate: grid row 1 takes positions 1 and 2, grid row 200 takes
        // 399 and 400.
        EXPECT_EQ(planning.OutlineRowTable[2 * row - 1], (RowOrderEntry{0, row}));
        // The task of grid row `row` is record 201 - row.
        EXPECT_EQ(planning.OutlineRowTable[2 * row],
                  (RowOrderEntry{RowOrderEntry::kTask, static_cast<int16_t>(201 - row)}));
    }
}

// A display order that is not in ascending rows, or that ends early, leaves the tasks it
// cannot place out; their positions stay empty and counted.
TEST_F(OutlineRowsTest, TasksTheDisplayOrderCannotPlaceAreLeftOut) {
    const struct {
        const char* name;
        // Record numbers for display positions 1 to 3; A, B and C stand in grid rows 1 to 3. With
        // {3, 1, 2} C is placed first and the rows of A and B are already passed. The 0 in {1, 0,
        // 3} ends the listing before C. {1, 2, 2} lists B twice and leaves C out.
        std::vector<int16_t> order;
        const char* entries;
        int16_t end;
    } cases[] = {
        {"DescendingRows", {3, 1, 2}, "C - -", 2},
        {"EndsEarly", {1, 0, 3}, "A - -", 2},
        {"ATaskListedTwice", {1, 2, 2}, "A B B", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open({Task("A", 0, 0), Task("B", 1, 0), Task("C", 2, 0)}, {}, 2);
        // Overwrites the order after Open, because Open rebuilds it.
        for (size_t k = 0; k < c.order.size(); ++k) {
            Shared().TaskDisplayOrder[k + 1].Task = c.order[k];
        }
        BuildGanttRowOrder();
        EXPECT_EQ(Entries(), c.entries);
        EXPECT_EQ(Planning().OutlineRowCount, 3);
        EXPECT_EQ(Planning().OutlineRowEnd, c.end);
    }
}

}  // namespace
}  // namespace kv::test
