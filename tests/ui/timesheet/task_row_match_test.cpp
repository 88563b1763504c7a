#include "ui/timesheet/task_row_match.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/fixed_text.h"

namespace kv::test {
namespace {

TEST(MatchTaskRow, ASummaryRowNamesItsSubprojectAndTaskNumberAPlainRowOnlyTheDescription) {
    TaskRecord task;
    task.ID = 3;
    struct Case {
        const char* row;
        int16_t position;
        bool matches;
    };
    const Case cases[] = {
        {"  1.2.1       Draw plans ", 2, true},
        {"Draw plans", 7, true},
        {"1.2.1 Draw plan", 2, false},
        {"(2)3    Draw plans", 2, true},
        {"(2)3    Draw plans", 1, false},
        {"(2)4    Draw plans", 2, false},
        // An outline number after the parenthesis reads as 1.2, never a task number.
        {"(2)1.2.1 Draw plans", 2, false},
        // Cut short before the blank after the number.
        {"(2)3", 2, false},
        // A parenthesis past the first five characters is part of the name.
        {"Draw (plans)", 2, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchTaskRow(c.row, "Draw plans  ", c.position, task), c.matches) << c.row;
    }
}

// The index against MatchTaskRow on every row, less the rows that are the description
// itself, over random rows and tasks drawn from a few names, numbers and parentheses.
TEST(TaskRowIndex, PicksTheRowsThatMatchTaskRowPicksOnRandomRows) {
    std::mt19937 random(44);
    const std::vector<std::string> names = {"Dig", "Pour", "", "Dig 2", "(x)"};
    const std::vector<std::string> numbers = {"",    "1",     "1.2.1", "(1)2", "(2)2",
                                              "(1)", "(12)3", "3",     "()2",  "(1)1.2"};
    auto pick = [&random](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
    };
    size_t matched = 0;
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> rows;
        for (int r = 0; r < 12; ++r) {
            std::string row = pick(numbers);
            row += std::string(std::uniform_int_distribution<size_t>(0, 2)(random), ' ');
            rows.push_back(TrimBlanks(row + pick(names)));
        }
        const TaskRowIndex index(rows);
        for (int t = 0; t < 6; ++t) {
            TaskRecord task;
            task.ID = static_cast<int16_t>(std::uniform_int_distribution<int>(1, 3)(random));
            task.Description = FixedText(pick(names), 75);
            const auto position =
                static_cast<int16_t>(std::uniform_int_distribution<int>(1, 2)(random));
            std::vector<size_t> expected;
            for (size_t r = 0; r < rows.size(); ++r) {
                if (rows[r] != TrimBlanks(task.Description) &&
                    MatchTaskRow(rows[r], task.Description, position, task)) {
                    expected.push_back(r);
                }
            }
            std::vector<size_t> found;
            index.RowsOf(task, position, found);
            EXPECT_EQ(found, expected) << round;
            matched += expected.size();
        }
    }
    // Both outcomes occur.
    EXPECT_GT(matched, 100u);
}

}  // namespace
}  // namespace kv::test
