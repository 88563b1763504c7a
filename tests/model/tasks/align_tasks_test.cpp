/*
 * Checks that tasks starting on a weekend move to the following Monday in each subproject, unless
 * a predecessor decides their start. Tasks are written to the all-subproject set, the current
 * subproject is loaded from it, and after the call both sets are read back.
 */
#include "model/tasks/align_tasks.h"

#include <gtest/gtest.h>

#include "base/day_number.h"
#include "model/calendar/calendar_state.h"
#include "model/tasks/subproject_slots.h"
#include "task_store_fixture.h"

namespace kv::test {
namespace {

class AlignTasksTest : public TaskStoreTest {
  protected:
    // Writes a task of subproject `s` into the all-subproject set.
    void PutStart(int16_t s, int32_t task, double start, int16_t unit, int16_t predecessor) {
        TaskRecord record = Task(task);
        record.Start = start;
        record.StartUnit = unit;
        files.all.tasks.Write(SlotRecordNumber(s, task), record);
        PredecessorRecord links;
        // Slot 1 is the first predecessor slot; 0 there leaves the task unlinked.
        links.words[1] = predecessor;
        files.all.predecessors.Write(SlotRecordNumber(s, task), links);
    }
    double StartOf(int16_t s, int32_t task) const {
        return files.all.tasks.Read(SlotRecordNumber(s, task)).Start;
    }

    const double saturday = DayNumberFromDate(2009, 1, 3);
    const double monday = DayNumberFromDate(2009, 1, 5);
};

TEST_F(AlignTasksTest, MovesUnlinkedWeekendStartsInEverySubprojectToMonday) {
    shared.SubprojectCount = 3;
    shared.SubprojectTable[1].NTasks = 2;
    // An empty subproject in the middle must not end the walk before subproject 3.
    shared.SubprojectTable[2].NTasks = 0;
    shared.SubprojectTable[3].NTasks = 1;
    PutStart(1, 1, saturday, 5, 0);
    PutStart(1, 2, saturday, 0, 1);  // linked: left where it is
    // A Sunday start moves one day, a Saturday start two.
    PutStart(3, 1, saturday + 1, 0, 0);
    shared.CurrentSubproject = 1;
    LoadSubproject(1);

    AlignTasksToWorkingDays();

    EXPECT_EQ(StartOf(1, 1), monday);
    // The day alone changes; the quarter within it is kept.
    EXPECT_EQ(files.all.tasks.Read(SlotRecordNumber(1, 1)).StartUnit, 5);
    EXPECT_EQ(StartOf(1, 2), saturday);
    EXPECT_EQ(StartOf(3, 1), monday);
    EXPECT_EQ(shared.CurrentSubproject, 1);
    EXPECT_EQ(files.current.tasks.Read(1).Start, monday);  // the current set is loaded again
}

}  // namespace
}  // namespace kv::test
