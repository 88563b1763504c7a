#pragma once
// An open project of one or more subprojects shown in the real planning view of the whole
// program, its menus and pop-up menus bound, with helpers that read back where tasks and label
// rows are (rows counted from 1 as the row header shows them, columns from 1).

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "model/tasks/work_files.h"
#include "tests/support/open_project.h"
#include "tests/support/test_program.h"
#include "ui/planning/cell_selection.h"

namespace kv::test {

class PlanningEditTest : public OpenProjectTest<TestProgram> {
  protected:
    // One subproject "Job" with these tasks and row titles, shown in the planning view.
    void Open(const std::vector<TaskPlan>& tasks, const std::vector<std::string>& rows) {
        OpenSubprojects({{"Job", tasks, rows}});
    }
    void OpenSubprojects(const std::vector<SubprojectPlan>& subprojects) {
        MakeProject("plan", subprojects);
        Main().Show();
        Main().SetEnabled(true);
        // As the user does: the View menu's planning item.
        Main().m1_Entry.onClick();
    }

    F_MAIN1Form& Main() { return F_MAIN1(); }
    // Selects the grid cell (row and column from 1).
    void Select(int row, int column) {
        SelectCell(static_cast<int16_t>(column - 1 - Shared().FirstVisibleColumn),
                   static_cast<int16_t>(row - 1 - Shared().FirstVisibleRow));
    }
    // The row and column (from 1) of the task whose description is given; 0, 0 when none is.
    std::pair<int, int> PlaceOf(const std::string& description) {
        for (int16_t task = 1; task <= Shared().TaskCount; ++task) {
            const TaskRecord record = work_.current.tasks.Read(task);
            if (TrimBlanks(record.Description) == description) {
                return {record.Row + 1, record.Col + 1};
            }
        }
        return {0, 0};
    }
    std::string Title(int row) {
        return TrimBlanks(work_.current.labels.Read(static_cast<int16_t>(row)).label);
    }
    int Level(int row) { return work_.current.labels.Read(static_cast<int16_t>(row)).level; }
    void SetRow(int row, const std::string& title, int level) {
        LabelRecord record = work_.current.labels.Read(static_cast<int16_t>(row));
        record.label = FixedText(title, 60);
        record.level = static_cast<int16_t>(level);
        work_.current.labels.Write(static_cast<int16_t>(row), record);
    }
    std::vector<ShownMessage> Shown() { return Boxes().Shown(); }
};

}  // namespace kv::test
