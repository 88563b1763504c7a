#pragma once
// A planning board of 4 x 3 visible cells, one unit a cell, and helpers that place tasks and
// read back the colour drawn at a place.

#include <map>

#include "model/tasks/work_files.h"
#include "platform/color.h"
#include "tests/support/ui_planning_run.h"
#include "tests/ui/planning/main_window_test.h"

namespace kv::test {

class BoardTest : public MainWindowTest<UiPlanningRun> {
  protected:
    BoardTest() {
        State().VisibleColumns = 4;
        State().VisibleRows = 3;
        Board().Scale(0, 0, 4, 3);
    }

    PictureBox& Board() { return Main().Picture3; }
    WorkFiles& Files() { return program.Files(); }
    Color At(double x, double y) { return Board().Point(x, y); }

    // Writes task `record` (its ID the record number) at the cell with up to one predecessor
    // and counts the rows and columns in use.
    TaskRecord& AddTask(int16_t record, int16_t row, int16_t column, int16_t predecessor = 0) {
        TaskRecord task;
        task.ID = record;
        task.Row = row;
        task.Col = column;
        task.Duration = 1;
        task.Description = "Task " + std::to_string(record);
        Files().current.tasks.Write(record, task);
        PredecessorRecord links;
        links.words[1] = predecessor;
        Files().current.predecessors.Write(record, links);
        State().TaskCount = std::max(State().TaskCount, record);
        State().UsedColumnCount = std::max<int16_t>(State().UsedColumnCount, column + 1);
        State().LabelRowCount = std::max<int16_t>(State().LabelRowCount, row + 1);
        tasks_[record] = task;
        return tasks_[record];
    }
    void Store(int16_t record) { Files().current.tasks.Write(record, tasks_[record]); }

  private:
    std::map<int16_t, TaskRecord> tasks_;
};

}  // namespace kv::test
