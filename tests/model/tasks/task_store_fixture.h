#pragma once
// Fresh shared state, task store state and open work files in a temporary folder.

#include <gtest/gtest.h>

#include <string>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "model/calendar/calendar_state.h"
#include "model/tasks/task_store_state.h"
#include "model/tasks/work_files.h"
#include "tests/support/temp_folder.h"

namespace kv::test {

class TaskStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(files.Open(folder.path())); }

    // Records whose fields derive from the seed, so mixed-up records show; texts as stored.
    static TaskRecord Task(int seed) {
        TaskRecord task;
        task.ID = static_cast<int16_t>(seed);
        task.Description = FixedText("Task " + std::to_string(seed), 75);
        task.Row = static_cast<int16_t>(seed % 7);
        task.Col = static_cast<int16_t>(seed % 5);
        task.Start = 45000 + seed;
        task.End = 45002 + seed;
        task.Duration = 2;
        return task;
    }
    static NoteRecord Note(int seed) {
        NoteRecord note;
        note.NoteText = FixedText("Note " + std::to_string(seed), 1000);
        return note;
    }
    static PredecessorRecord Links(int seed) {
        PredecessorRecord links;
        links.words = {0, static_cast<int16_t>(seed), 0, 0, 0, 0, 0, 0};
        return links;
    }
    static TaskResourceRecord Resources(int seed) {
        TaskResourceRecord resources;
        resources.PercentComplete = static_cast<int16_t>(seed % 101);
        return resources;
    }
    static LabelRecord Label(int seed) {
        LabelRecord label;
        label.level = 1;
        label.label = FixedText("Row " + std::to_string(seed), 60);
        return label;
    }

    // Writes task `seed` whole at a record number of a set.
    static void PutTask(WorkFileSet& set, int32_t record, int seed) {
        set.tasks.Write(record, Task(seed));
        set.notes.Write(record, Note(seed));
        set.predecessors.Write(record, Links(seed));
        set.resources.Write(record, Resources(seed));
    }
    // Whether record `record` of a set holds task `seed` in all four files.
    static bool HoldsTask(const WorkFileSet& set, int32_t record, int seed) {
        return set.tasks.ReadBytes(record) == Task(seed).Encode() &&
               set.notes.ReadBytes(record) == Note(seed).Encode() &&
               set.predecessors.ReadBytes(record) == Links(seed).Encode() &&
               set.resources.ReadBytes(record) == Resources(seed).Encode();
    }

    TempFolder folder;
    SharedState shared;
    SharedStateScope sharedScope{shared};
    // The standard day's length, which the usage factors read.
    CalendarState calendar;
    CalendarStateScope calendarScope{calendar};
    TaskStoreState store;
    TaskStoreScope storeScope{store};
    WorkFiles files;
    WorkFilesScope filesScope{files};
};

}  // namespace kv::test
