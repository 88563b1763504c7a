/*
 * Checks predecessor values: up to 200 they name a task of the same subproject, given as
 * subproject 0, and above that subproject * 200 + task.
 */
#include "model/tasks/predecessor_value.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(PredecessorValue, DecodesTasksOfTheSameSubprojectAndInterlocks) {
    struct Row {
        int32_t value;
        PredecessorTarget target;
    };
    const Row rows[] = {
        {0, {0, 0}},     {1, {0, 1}},   {200, {0, 200}},     {201, {1, 1}},
        {400, {1, 200}}, {401, {2, 1}}, {20200, {100, 200}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DecodePredecessor(row.value), row.target) << row.value;
        if (IsInterlock(row.value)) {
            EXPECT_EQ(InterlockValue(row.target.subproject, row.target.task), row.value);
        }
    }
    EXPECT_FALSE(IsInterlock(200));
    EXPECT_TRUE(IsInterlock(201));
    EXPECT_EQ(InterlockRecordNumber(401), 201);
    EXPECT_EQ(InterlockRecordNumber(20200), 20000);
}

}  // namespace
}  // namespace kv
