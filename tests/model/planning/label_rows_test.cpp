/*
 * Checks which label rows count as used, how the row count follows from titles and tasks, and how
 * rows are added and titled. Row numbers start at 1 here, while a task's stored row and the
 * selected row start at 0. The row count is shared state that limits which rows are looked at, so
 * its value matters as much as the records do.
 */
#include "model/planning/label_rows.h"

#include <gtest/gtest.h>

#include "base/fixed_text.h"
#include "model/planning/planning_state.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/open_project.h"
#include "tests/support/planning_run.h"

namespace kv::test {
namespace {

class LabelRowsTest : public OpenProjectTest<PlanningRun> {
  protected:
    void SetRow(int16_t row, int16_t level, const std::string& title) {
        // A fresh record replaces the whole row, outline number included, and the row count is not
        // touched.
        LabelRecord record;
        record.level = level;
        record.label = FixedText(title, 60);
        work_.current.labels.Write(row, record);
    }
};

TEST_F(LabelRowsTest, ExtentsWithoutTasks) {
    MakeProject("rows", {{"One", {}, {}}});
    EXPECT_EQ(MaxTaskRow(), 0);
    // An empty subproject still has one column, though it has no row.
    EXPECT_EQ(MaxTaskColumn(), 1);
    EXPECT_EQ(LastLabelRow(), 0);
    UpdateUsedRowCount();
    EXPECT_EQ(Shared().LabelRowCount, 0);
}

TEST_F(LabelRowsTest, UsedRowCountFollowsTheLastTaskOrTitledRow) {
    // Rows: 1 titled, 2 blank, 3 a typed blank (DEL), 4 and 5 blank; a task in row 2.
    MakeProject("rows", {{"One", {Task("A", 1, 6)}, {"Plan", "", "\x7f", "", ""}}});
    EXPECT_EQ(MaxTaskRow(), 2);
    EXPECT_EQ(MaxTaskColumn(), 7);
    EXPECT_EQ(LastLabelRow(), 3);
    UpdateUsedRowCount();
    EXPECT_EQ(Shared().LabelRowCount, 3);
    Shared().LabelRowCount = 2;  // rows beyond the count belong to nobody
    // With the count at 2 the typed blank in row 3 is out of reach, and row 2 has a task but no
    // title, so row 1 is the last titled row.
    EXPECT_EQ(LastLabelRow(), 1);
}

TEST_F(LabelRowsTest, RowQueries) {
    // Row 1 titled and empty; row 2 untitled with task 1; row 3 untitled and empty; row 4 a
    // summary row; row 5 two tasks, one carrying the title; row 6 DEL title.
    MakeProject("rows", {{"One",
                          {Task("A", 1, 4), Task("  build HOUSE ", 3, 2), Task("Walls", 4, 3),
                           Task("Roof", 4, 1), Task("roof", 4, 7)},
                          {"Plan", "", "", "Build house", "Roof", "\x7f"}}});
    struct Case {
        int16_t row;
        int16_t used;
        bool hasTask;
        int16_t first;
        int16_t summary;
    };
    // Row 4 is a summary row because its only task matches the title once outer blanks and case
    // are ignored. Row 5 holds tasks 3, 4 and 5, so matching titles do not make it one, and its
    // first task is 4 at column 1 rather than 3.
    const Case cases[] = {{1, -1, false, 0, 0}, {2, -1, true, 1, 0}, {3, 0, false, 0, 0},
                          {4, -1, true, 2, -1}, {5, -1, true, 4, 0}, {6, -1, false, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsRowUsed(c.row), c.used) << c.row;
        EXPECT_EQ(RowHasTask(c.row), c.hasTask) << c.row;
        EXPECT_EQ(FirstTaskInRow(c.row), c.first) << c.row;
        // IsSummaryRow leaves the task it found here, so a 2 from row 4 must not be carried into
        // the next case.
        Planning().SummaryTaskNumber = 0;
        EXPECT_EQ(IsSummaryRow(c.row), c.summary) << c.row;
        EXPECT_EQ(Planning().SummaryTaskNumber, c.summary != 0 ? 2 : 0) << c.row;
    }
    MakeTaskCurrentForTest(Shared(), 1);
    // Row 2 has no title, so without its current task nothing uses it.
    EXPECT_EQ(IsRowUsedExceptCurrent(2), 0);
    EXPECT_EQ(IsRowUsedExceptCurrent(4), -1);
    MakeTaskCurrentForTest(Shared(), 2);
    EXPECT_EQ(IsRowUsedExceptCurrent(4), -1);  // its title keeps it used
}

TEST_F(LabelRowsTest, FirstTaskInRowPrefersTheLowerRecordOfEqualColumns) {
    MakeProject("rows", {{"One", {Task("A", 0, 3), Task("B", 0, 3), Task("C", 0, 4)}, {}}});
    EXPECT_EQ(FirstTaskInRow(1), 1);
}

TEST_F(LabelRowsTest, LevelAboveSkipsRowsWithoutLevel) {
    MakeProject("rows", {{"One", {}, {"a", "b", "c", "d"}}});
    SetRow(1, 2, "a");
    SetRow(2, 3, "b");
    SetRow(3, 0, "c");
    SetRow(4, 0, "d");
    // With no row above, or none that has a level, the answer falls back to 1.
    EXPECT_EQ(FindLevelAbove(1), 1);
    EXPECT_EQ(FindLevelAbove(4), 3);
    SetRow(2, 0, "b");
    SetRow(1, 0, "a");
    EXPECT_EQ(FindLevelAbove(4), 1);
}

TEST_F(LabelRowsTest, AppendLabelRowCreatesRowsUpToTheSelection) {
    MakeProject("rows", {{"One", {Task("A", 0, 0)}, {"a", "b", "c"}}});
    // The selected row 6 counts from 0 and so means row 7: rows 4 to 6 are made blank and row 7
    // gets level 1.
    Shared().SelectedRow = 6;
    AppendLabelRow();
    for (int16_t row = 4; row <= 6; ++row) {
        EXPECT_EQ(ReadLabelRecord(row), LabelRecord{}) << row;
    }
    EXPECT_EQ(ReadLabelRecord(7).level, 1);
    EXPECT_EQ(ReadLabelRecord(7).label, std::string(60, ' '));
    // The new row is neither titled nor holds a task yet.
    EXPECT_EQ(Shared().LabelRowCount, 3);
}

TEST_F(LabelRowsTest, AppendLabelRowLevelsAnUnusedRowAndLeavesAUsedOne) {
    MakeProject("rows", {{"One", {Task("A", 1, 0), Task("B", 2, 0)}, {"a", "", "", "d"}}});
    SetRow(2, 0, "");
    MakeTaskCurrentForTest(Shared(), 1);
    Shared().SelectedRow = 1;  // row 2 holds only the current task
    AppendLabelRow();
    EXPECT_EQ(ReadLabelRecord(2).level, 1);
    SetRow(3, 0, "");
    Shared().SelectedRow = 2;  // row 3 holds task 2
    AppendLabelRow();
    EXPECT_EQ(ReadLabelRecord(3).level, 0);
    EXPECT_EQ(Shared().LabelRowCount, 4);
}

TEST_F(LabelRowsTest, StoredTitlesAndTheirLevels) {
    struct Case {
        const char* name;
        int16_t row;
        int16_t levelBefore;  // of an existing row
        const char* title;
        int16_t level;
        int16_t rowCount;
    };
    // Rows 1 to 3 at levels 1, 3 and 2.
    const Case cases[] = {
        {"a titled row keeps its level", 2, 3, "Walls", 3, 3},
        {"a row without level takes the one above", 3, 0, "Roof", 3, 3},
        {"a blank title leaves the row without level", 3, 0, "", 0, 3},
        {"a row beyond the count is made with blank rows before it", 6, 0, "Paint", 2, 6},
    };
    for (const Case& c : cases) {
        MakeProject("rows", {{"One", {}, {"a", "b", "c"}}});
        SetRow(2, 3, "b");
        SetRow(3, 2, "c");
        // Row 6 must not exist before the call, so only rows 1 to 3 get an old record.
        if (c.row <= 3) {
            SetRow(c.row, c.levelBefore, "old");
        }
        StoreRowTitle(c.row, c.title);
        EXPECT_EQ(ReadLabelRecord(c.row).label, FixedText(c.title, 60)) << c.name;
        // Row 6 passes over the new blank rows 4 and 5 and takes level 2 from row 3.
        EXPECT_EQ(ReadLabelRecord(c.row).level, c.level) << c.name;
        EXPECT_EQ(Shared().LabelRowCount, c.rowCount) << c.name;
        for (int16_t blank = 4; blank < c.row; ++blank) {
            EXPECT_EQ(ReadLabelRecord(blank), LabelRecord{}) << c.name;
        }
    }
}

TEST_F(LabelRowsTest, ABlankTitleBeyondTheRowCountMakesNoRow) {
    MakeProject("rows", {{"One", {}, {"a", "b", "c"}}});
    const std::string before = Snapshot();
    StoreRowTitle(5, "");
    EXPECT_EQ(Snapshot(), before);
}

}  // namespace
}  // namespace kv::test
