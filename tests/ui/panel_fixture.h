#pragma once
// An open project on the run of the test's level, the main window shown, and the task, link
// and note records it holds at hand.

#include <algorithm>
#include <string>
#include <vector>

#include "base/day_number.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "tests/support/open_project.h"

namespace kv::test {

template <class LevelRun>
class PanelTest : public OpenProjectTest<LevelRun> {
  protected:
    PanelTest() {
        F_MAIN1().Show();
        F_MAIN1().SetEnabled(true);
    }

    // Wednesday 7 January 2009.
    static double Wednesday() { return DayNumberFromDate(2009, 1, 7); }

    // Rewrites a task of the current subproject in both sets of work files.
    template <class Change>
    void EditTask(int16_t task, Change change) {
        TaskRecord record = Work().current.tasks.Read(task);
        change(record);
        Work().current.tasks.Write(task, record);
        Work().all.tasks.Write(SlotRecordNumber(Shared().CurrentSubproject, task), record);
    }
    void SetPredecessors(int16_t subproject, int16_t task, std::array<int16_t, 5> slots) {
        PredecessorRecord record;
        std::ranges::copy(slots, record.Slots().begin());
        Work().all.predecessors.Write(SlotRecordNumber(subproject, task), record);
        if (subproject == Shared().CurrentSubproject) {
            Work().current.predecessors.Write(task, record);
        }
    }
    std::string StoredNote(int16_t task) { return Work().current.notes.Read(task).NoteText; }
};

}  // namespace kv::test
