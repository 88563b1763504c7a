/*
 * Checks the outline numbers of label rows and tasks, and moving rows up or down a level.
 * Renumbering stores five number parts in each row's record, formatting turns them into text, and
 * in styles 2 and 3 a task adds its place within its row. So levels and style must be set and the
 * rows renumbered before numbers are read. Random tests hold the lists made at once to the single
 * lookups.
 */
#include "model/planning/outline_numbers.h"

#include <gtest/gtest.h>

#include <random>

#include "base/fixed_text.h"
#include "model/planning/label_rows.h"
#include "model/planning/task_slots.h"
#include "tests/support/open_project.h"
#include "tests/support/planning_run.h"

namespace kv::test {
namespace {

class OutlineNumbersTest : public OpenProjectTest<PlanningRun> {
  protected:
    // Titled rows with these levels (a level below 0 marks an untitled, unused row).
    void MakeRows(const std::vector<int16_t>& levels, std::vector<TaskPlan> tasks = {}) {
        std::vector<std::string> titles;
        for (size_t i = 0; i < levels.size(); ++i) {
            titles.push_back(levels[i] < 0 ? "" : "Row " + std::to_string(i + 1));
        }
        MakeProject("outline", {{"One", tasks, titles}});
        for (size_t i = 0; i < levels.size(); ++i) {
            // MakeProject has stored its own records, so each is read back and only the level
            // changed, which keeps the title.
            LabelRecord record = ReadLabelRecord(static_cast<int16_t>(i + 1));
            record.level = levels[i] < 0 ? 0 : levels[i];
            work_.current.labels.Write(static_cast<int16_t>(i + 1), record);
        }
    }
    std::vector<std::string> Numbers(int32_t style) {
        Shared().Options.TaskNumberingStyle = style;
        // The stored parts are stale until this runs, as MakeRows changes levels only.
        RenumberLabelRows();
        std::vector<std::string> texts;
        for (int16_t row = 1; row <= Shared().LabelRowCount; ++row) {
            texts.push_back(FormatOutlineNumber(ReadLabelRecord(row)));
        }
        return texts;
    }
    std::vector<int16_t> Levels() {
        std::vector<int16_t> levels;
        for (int16_t row = 1; row <= Shared().LabelRowCount; ++row) {
            levels.push_back(ReadLabelRecord(row).level);
        }
        return levels;
    }
    using Texts = std::vector<std::string>;
};

TEST_F(OutlineNumbersTest, RowsInAllThreeStyles) {
    MakeRows({1, 2, 2, 3, 1});
    // A deeper row starts at 1 below its parent, and the level 1 row at the end raises the first
    // part. Style 2 shows only that first part and style 1 nothing.
    EXPECT_EQ(Numbers(3), (Texts{"1.0", "1.1.0", "1.2.0", "1.2.1.0", "2.0"}));
    EXPECT_EQ(Numbers(2), (Texts{"1", "1", "1", "1", "2"}));
    EXPECT_EQ(Numbers(1), (Texts{"", "", "", "", ""}));
}

TEST_F(OutlineNumbersTest, LevelJumpsUnusedRowsAndLevelsOutOfRange) {
    // First used row at level 3; a jump of two levels; an unused row; a level of 9 and -2.
    MakeRows({-1, 3, 1, 3, -1, 9, 1});
    // Written by hand because MakeRows takes a negative level for an unused row.
    LabelRecord odd = ReadLabelRecord(7);
    odd.level = -2;
    work_.current.labels.Write(7, odd);
    Shared().Options.TaskNumberingStyle = 3;
    RenumberLabelRows();
    const auto parts = [](int16_t row) {
        const LabelRecord r = ReadLabelRecord(row);
        return std::array<int16_t, 5>{r.d1, r.d2, r.d3, r.d4, r.d5};
    };
    EXPECT_EQ(parts(1), (std::array<int16_t, 5>{0, 0, 0, 0, 0}));
    // A jump counts as one step down, so level 3 as the first used row gives 1 and level 3 after
    // level 1 gives 2.1. Unused rows are passed over, and -2 is numbered like level 1 but shown as
    // nothing.
    EXPECT_EQ(parts(2), (std::array<int16_t, 5>{1, 0, 0, 0, 0}));
    EXPECT_EQ(parts(3), (std::array<int16_t, 5>{2, 0, 0, 0, 0}));
    EXPECT_EQ(parts(4), (std::array<int16_t, 5>{2, 1, 0, 0, 0}));
    EXPECT_EQ(parts(5), (std::array<int16_t, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(parts(6), (std::array<int16_t, 5>{2, 1, 1, 0, 0}));
    EXPECT_EQ(parts(7), (std::array<int16_t, 5>{3, 0, 0, 0, 0}));
    EXPECT_EQ(FormatOutlineNumber(ReadLabelRecord(6)), "2.1.1.0.0");  // nine shows five parts
    EXPECT_EQ(FormatOutlineNumber(ReadLabelRecord(7)), "");
    EXPECT_EQ(FormatOutlineNumber(ReadLabelRecord(5)), "");
}

TEST_F(OutlineNumbersTest, TaskNumbers) {
    MakeRows({1, 2, 2, 3, 1}, {Task("A", 2, 5), Task("B", 2, 1), Task("C", 0, 0)});
    NormalizeCellPositions();
    const struct {
        int32_t style;
        Texts texts;
    } cases[] = {
        {3, {"1.2.0.2", "1.2.0.1", "1.0.1"}}, {2, {"1.2", "1.1", "1.1"}}, {1, {"3", "2", "1"}}};
    for (const auto& c : cases) {
        // A and B share row 3, where B stands further left and comes first: 1.2.0 plus 1 or 2.
        // Style 2 adds the place to the first part alone, and style 1 counts through the tasks by
        // row and column, so C is 1 and A is 3.
        Numbers(c.style);
        EXPECT_EQ((Texts{GetOutlineNumber(1), GetOutlineNumber(2), GetOutlineNumber(3)}), c.texts)
            << c.style;
    }
    Numbers(3);
    EXPECT_EQ(GetTaskRowOutlineNumber(1), "1.2.0");
    EXPECT_EQ(GetOutlineNumber(0), "");
    EXPECT_EQ(GetOutlineNumber(4), "");
}

TEST_F(OutlineNumbersTest, SlotTaskNumbersReadTheirOwnSubproject) {
    std::vector<TaskPlan> many;
    for (int16_t i = 0; i < 200; ++i) {
        many.push_back(Task("T", static_cast<int16_t>(i / 100), static_cast<int16_t>(i % 100)));
    }
    MakeProject("slots", {{"One", {Task("A", 0, 0)}, {"a"}}, {"Two", many, {"x", "y"}}});
    LabelRecord second = work_.all.labels.Read(SlotRecordNumber(2, 2));
    second.d1 = 7;
    work_.all.labels.Write(SlotRecordNumber(2, 2), second);
    Shared().Options.TaskNumberingStyle = 2;
    // Record 400 is task 200 of the second subproject: with 100 tasks to a row it is the 100th of
    // row 2, whose first part was set to 7.
    EXPECT_EQ(GetSlotTaskOutlineNumber(400), "7.100");
    EXPECT_EQ(GetSlotTaskOutlineNumber(1), "1.1");
}

TEST_F(OutlineNumbersTest, ASubprojectsNumbersAtOnceAreItsSlotTaskNumbers) {
    std::mt19937 random(11);
    std::vector<TaskPlan> tasks;
    for (int i = 0; i < 150; ++i) {
        // Few rows and columns, so that rows share tasks and cells repeat.
        tasks.push_back(
            Task("T", static_cast<int16_t>(random() % 6), static_cast<int16_t>(random() % 30)));
    }
    MakeProject("slots", {{"One", {Task("A", 0, 0)}, {"a"}},
                          {"Two", tasks, {"r1", "r2", "r3", "r4", "r5", "r6"}}});
    for (int32_t style : {1, 2, 3}) {
        Shared().Options.TaskNumberingStyle = style;
        const std::vector<std::string> numbers = GetSubprojectOutlineNumbers(2);
        // Entry 0 stands for no task, so that task t is at index t; a subproject without tasks
        // gives just that entry.
        ASSERT_EQ(numbers.size(), 151u);
        for (int t = 1; t <= 150; ++t) {
            EXPECT_EQ(numbers[t], GetSlotTaskOutlineNumber(SlotRecordNumber(2, t)))
                << "style " << style << " task " << t;
        }
    }
    EXPECT_EQ(GetSubprojectOutlineNumbers(3).size(), 1u);
}

TEST_F(OutlineNumbersTest, TheCurrentSubprojectsNumbersAtOnceAreItsTaskNumbers) {
    std::mt19937 random(5);
    std::vector<TaskPlan> tasks;
    for (int i = 0; i < 120; ++i) {
        tasks.push_back(
            Task("T", static_cast<int16_t>(random() % 5), static_cast<int16_t>(random() % 25)));
    }
    MakeRows({1, 2, 3, 2, 1}, tasks);
    for (int32_t style : {1, 2, 3}) {
        Numbers(style);
        const std::vector<std::string> numbers = GetCurrentOutlineNumbers();
        ASSERT_EQ(numbers.size(), 121u);
        // 0 and 121 lie just outside the 120 tasks and must give what the single lookup gives
        // there.
        for (int16_t t = 0; t <= 121; ++t) {
            EXPECT_EQ(OutlineNumberOf(numbers, t), GetOutlineNumber(t))
                << "style " << style << " task " << t;
        }
    }
}

TEST_F(OutlineNumbersTest, PromoteAndDemote) {
    struct Case {
        const char* name;
        std::vector<int16_t> levels;
        int16_t selectedRow;
        LevelChange change;
        bool done;
        std::vector<int16_t> after;
    };
    // Selected row 1 counts from 0 and means the second row. Promoting takes along the deeper rows
    // and the following siblings until a row of a higher level, so 2, 3, 2 become 1, 2, 1;
    // demoting takes only the deeper rows. If one row would pass level 5, none moves, though the
    // answer is still true.
    const Case cases[] = {
        {"promote takes the following siblings",
         {1, 2, 3, 2, 1},
         1,
         LevelChange::Promote,
         true,
         {1, 1, 2, 1, 1}},
        {"demote beside the row above", {1, 1, 2, 1}, 1, LevelChange::Demote, true, {1, 2, 3, 1}},
        {"demote twice is refused", {1, 2, 1}, 1, LevelChange::Demote, false, {1, 2, 1}},
        {"demote beyond level 5 changes nothing",
         {1, 1, 2, 3, 4, 5},
         1,
         LevelChange::Demote,
         true,
         {1, 1, 2, 3, 4, 5}},
        {"first row", {1, 1}, 0, LevelChange::Demote, false, {1, 1}},
        {"unused row", {1, -1}, 1, LevelChange::Demote, false, {1, 0}},
        {"promote at level 1 writes the row", {1, 1}, 1, LevelChange::Promote, true, {1, 1}},
        {"unused rows in the group keep their level",
         {1, 2, -1, 3, 1},
         1,
         LevelChange::Promote,
         true,
         {1, 1, 0, 2, 1}},
    };
    for (const Case& c : cases) {
        MakeRows(c.levels);
        Shared().SelectedRow = c.selectedRow;
        EXPECT_EQ(ChangeRowLevel(c.change), c.done) << c.name;
        EXPECT_EQ(Levels(), c.after) << c.name;
    }
}

}  // namespace
}  // namespace kv::test
