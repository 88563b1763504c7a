#include "model/planning/predecessor_queries.h"

#include <gtest/gtest.h>

#include "tests/support/open_project.h"
#include "tests/support/planning_run.h"

namespace kv::test {
namespace {

class PredecessorQueries : public OpenProjectTest<PlanningRun> {
  protected:
    // Subproject 1: task 2 follows task 1. Subproject 3 has 200 tasks; its last one (record
    // 600 of the all-subproject files) holds task 5 of subproject 1 as an interlock.
    PredecessorQueries() {
        TaskPlan second = Task("Second", 0, 1);
        second.predecessors = {1};
        std::vector<TaskPlan> many(200, Task("Many"));
        many.back().predecessors = {0, 0, 205};
        MakeProject("links",
                    {{"Job", {Task("First"), second, Task("C", 1), Task("D", 2), Task("E", 3)}, {}},
                     {"Two", {Task("Own")}, {}},
                     {"Three", many, {}}});
    }
};

TEST_F(PredecessorQueries, WithinTheSubprojectOnlySlotsOneToFiveCount) {
    EXPECT_EQ(IsAnyonesPredecessor(1), -1);
    EXPECT_EQ(IsAnyonesPredecessor(2), 0);
    PredecessorRecord levelled = work_.current.predecessors.Read(3);
    levelled.words[6] = 4;
    work_.current.predecessors.Write(3, levelled);
    EXPECT_EQ(IsAnyonesPredecessor(4), 0);
    Shared().TaskCount = 0;
    EXPECT_EQ(IsAnyonesPredecessor(1), 0);
}

TEST_F(PredecessorQueries, AnInterlockIsFoundInTheLastSlotOfAnySubproject) {
    EXPECT_EQ(IsLinkedFromOtherSubproject(5), -1);
    EXPECT_EQ(IsLinkedFromOtherSubproject(4), 0);
    // The own links use values up to 200 and never match.
    EXPECT_EQ(IsLinkedFromOtherSubproject(1), 0);
    Shared().SubprojectTable[3].NTasks = 199;
    EXPECT_EQ(IsLinkedFromOtherSubproject(5), 0) << "only counted tasks are searched";
}

}  // namespace
}  // namespace kv::test
