#pragma once
// An open project of three tasks in the planning view, the main window shown, its row header
// built, and the services of the other views recorded.

#include <string>

#include "forms/f_main1.h"
#include "model/planning/planning_state.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/ui_planning_run.h"
#include "tests/ui/planning/task_edits_test.h"
#include "ui/planning/board_painter.h"
#include "ui/planning/row_header.h"
#include "ui/planning/task_field_bar.h"

namespace kv::test {

class FieldBarTest : public TaskEditsTest<UiPlanningRun> {
  protected:
    FieldBarTest() {
        DateBoxPickers().pickDate = [this] { calls.push_back("pickDate"); };
        DateBoxPickers().pickTime = [this] { calls.push_back("pickTime"); };
        // first -> second in row 1; third alone in row 2.
        TaskPlan second = Task("second", 0, 1);
        second.predecessors = {1, 0, 0, 0, 0};
        MakeProject("bar",
                    {{"one", {Task("first"), second, Task("third", 1, 0)}, {"Alpha", "Beta"}}});
        Shared().ViewKey = ViewKeys::Entry;
        Shared().VisibleRows = 5;
        Shared().VisibleColumns = 5;
        Main().Show();
        Main().SetEnabled(true);
        BuildLabelRowControls();
        DrawLabelRows();
        RedrawPlanningGrid();
        calls.clear();
    }

    void MakeCurrent(int16_t task) {
        const TaskRecord record = work_.current.tasks.Read(task);
        Shared().SelectedRow = record.Row;
        Shared().SelectedColumn = record.Col;
        MakeTaskCurrentForTest(Shared(), task);
    }
    TaskRecord CurrentTaskRecord(int16_t task) { return work_.current.tasks.Read(task); }
    int16_t Percent(int16_t task) { return work_.current.resources.Read(task).PercentComplete; }
};

}  // namespace kv::test
