/*
 * Checks lookups that scan the current subproject's task and predecessor files. Each test writes
 * records straight into files.current and then sets shared.TaskCount, which limits how far a query
 * reads; records placed past that count show that they are ignored. Most results are return
 * values, with 0 for not found and -1 for true, while FindLatestTaskEnd leaves its answer in
 * store.SubprojectLatestEnd.
 */
#include "model/tasks/store_queries.h"

#include "tests/model/tasks/task_store_fixture.h"

namespace kv {
namespace {

using StoreQueries = test::TaskStoreTest;

TEST_F(StoreQueries, FindTaskByIdGivesTheFirstRecordBearingTheNumber) {
    const int16_t ids[] = {4, 2, 9, 2};
    for (int i = 0; i < 4; ++i) {
        TaskRecord task;
        task.ID = ids[i];
        files.current.tasks.Write(i + 1, task);
    }
    TaskRecord beyond;
    beyond.ID = 7;
    files.current.tasks.Write(5, beyond);
    shared.TaskCount = 4;
    EXPECT_EQ(FindTaskById(4), 1);
    EXPECT_EQ(FindTaskById(2), 2);
    EXPECT_EQ(FindTaskById(9), 3);
    // ID 7 exists in record 5, but the count of 4 ends the search before it.
    EXPECT_EQ(FindTaskById(7), 0);
    EXPECT_EQ(FindTaskById(0), 0);
    shared.TaskCount = 0;
    EXPECT_EQ(FindTaskById(4), 0);
}

TEST_F(StoreQueries, TasksInIdOrderAgreesWithFindTaskByIdForEveryId) {
    // The repeated 2 must yield only its first record, and -3 and 0 lie below the range of IDs
    // that are listed.
    const int16_t ids[] = {4, 2, 9, 2, -3, 0, 12};
    for (int i = 0; i < 7; ++i) {
        TaskRecord task;
        task.ID = ids[i];
        files.current.tasks.Write(i + 1, task);
    }
    shared.TaskCount = 7;
    for (const int16_t last : {int16_t{0}, int16_t{3}, int16_t{9}, int16_t{20}}) {
        std::vector<int16_t> expected;
        for (int16_t id = 1; id <= last; ++id) {
            if (const int16_t task = FindTaskById(id); task != 0) {
                expected.push_back(task);
            }
        }
        EXPECT_EQ(TasksInIdOrder(last), expected) << last;
    }
    // Entries are record numbers sorted by ID: ID 2 is in record 2, ID 4 in record 1 and ID 9 in
    // record 3.
    EXPECT_EQ(TasksInIdOrder(9), (std::vector<int16_t>{2, 1, 3}));
    EXPECT_TRUE(TasksInIdOrder(-1).empty());
}

TEST_F(StoreQueries, TaskHasPredecessorsLooksAtSlotsOneToFiveOfACountedTask) {
    struct Row {
        std::array<int16_t, 8> words;
        int16_t expected;
    };
    const Row rows[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, 0},    {{0, 3, 0, 0, 0, 0, 0, 0}, -1},
        {{0, 0, 0, 0, 0, 1, 0, 0}, -1},   {{0, 0, 0, 0, 0, 0, 4, 0}, 0},  // levelling slot
        {{0, 0, 0, 0, 0, 0, 0, -1}, 0},   {{5, 0, 0, 0, 0, 0, 0, 0}, 0},  // word 0
        {{0, 0, 401, 0, 0, 0, 0, 0}, -1},                                 // interlock
    };
    shared.TaskCount = static_cast<int16_t>(std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        PredecessorRecord links;
        links.words = rows[i].words;
        files.current.predecessors.Write(static_cast<int32_t>(i + 1), links);
    }
    for (size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(TaskHasPredecessors(static_cast<int16_t>(i + 1)), rows[i].expected) << i;
    }
    PredecessorRecord beyond;
    beyond.words[1] = 1;
    // Record 8 has a link in slot 1, so the 0 expected for it below can come only from the count
    // of 7.
    files.current.predecessors.Write(shared.TaskCount + 1, beyond);
    EXPECT_EQ(TaskHasPredecessors(0), 0);
    EXPECT_EQ(TaskHasPredecessors(shared.TaskCount + 1), 0);
}

TEST_F(StoreQueries, FindLatestTaskEndComparesDatesFromTaskOnesStart) {
    auto put = [&](int32_t record, double start, double end, int16_t endUnit) {
        TaskRecord task;
        task.Start = start;
        task.End = end;
        task.EndUnit = endUnit;
        files.current.tasks.Write(record, task);
    };
    put(1, 45010, 45012, 3);
    put(2, 45000, 45015, 2);
    put(3, 45001, 45015, 30);
    put(4, 45000, 45090, 0);  // beyond the count
    shared.TaskCount = 3;
    FindLatestTaskEnd();
    EXPECT_EQ(store.SubprojectLatestEnd, 45015);

    // Every end precedes task 1's start, so that start, 45010, is the result. The 45015 of the
    // previous call must not carry over.
    put(1, 45010, 45002, 0);
    put(2, 45000, 45004, 0);
    put(3, 45000, 45009.5, 0);
    FindLatestTaskEnd();
    EXPECT_EQ(store.SubprojectLatestEnd, 45010);
}

}  // namespace
}  // namespace kv
