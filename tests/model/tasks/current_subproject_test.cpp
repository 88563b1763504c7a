#include "model/tasks/current_subproject.h"

#include "tests/model/tasks/task_store_fixture.h"

namespace kv {
namespace {

using CurrentSubproject = test::TaskStoreTest;

TEST_F(CurrentSubproject, SwitchingKeepsTheEditsAndLoadsTheOtherSubproject) {
    shared.SubprojectTable[1] = {"First", 1, 0};
    shared.SubprojectTable[2] = {"Second", 1, 0};
    shared.CurrentSubproject = 1;
    shared.TaskCount = 1;
    PutTask(files.current, 1, 11);  // an edit only the current set holds
    PutTask(files.all, 201, 21);

    SwitchCurrentSubproject(2);

    EXPECT_EQ(shared.CurrentSubproject, 2);
    EXPECT_TRUE(HoldsTask(files.all, 1, 11));
    EXPECT_TRUE(HoldsTask(files.current, 1, 21));

    PutTask(files.current, 1, 22);  // not stored: making a subproject current drops it
    MakeSubprojectCurrent(1);

    EXPECT_EQ(shared.CurrentSubproject, 1);
    EXPECT_TRUE(HoldsTask(files.current, 1, 11));
    EXPECT_TRUE(HoldsTask(files.all, 201, 21));
}

}  // namespace
}  // namespace kv
