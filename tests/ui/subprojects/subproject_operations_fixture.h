/*
 * Gives the tests of merging and of the templates dialog a common base on top of OpenProjectTest.
 * Plan describes a subproject for MakeProject, the queued file dialogs and Prompts stand in for
 * the user's side, and AllTask and AllLinks read back what was stored.
 */
#pragma once
// An open project in a test program with the main window shown, for the subproject commands.

#include <string>
#include <vector>

#include "forms/f_main1.h"
#include "model/tasks/work_files.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "tests/support/open_project.h"
#include "tests/support/services_above.h"
#include "tests/support/ui_subprojects_run.h"

namespace kv::test {

class SubprojectOperationsTest : public OpenProjectTest<UiSubprojectsRun> {
  protected:
    SubprojectOperationsTest() {
        // Members are constructed before the constructor's body runs, so callsAbove can be handed
        // over here although it is declared further down.
        RecordServicesAbove(UiSubprojectsRun::kLevel, callsAbove);
        F_MAIN1().Show();
    }

    std::vector<std::string> callsAbove;

    QueuedFileDialogs& Dialogs() { return program_.Windows().fileDialogs; }
    std::string InFolder(const std::string& name) { return Folder().string() + "/" + name; }

    // Only the prompt texts, in the order the boxes were shown, so that one comparison checks both
    // their number and their wording.
    std::vector<std::string> Prompts() {
        std::vector<std::string> prompts;
        for (const ShownMessage& shown : Boxes().Shown()) {
            prompts.push_back(shown.prompt);
        }
        return prompts;
    }

    // A subproject of n tasks in one row each, named "Task 1" .. in its own rows.
    static SubprojectPlan Plan(const std::string& name, int tasks, int rows) {
        SubprojectPlan plan{name, {}, {}};
        for (int t = 0; t < tasks; ++t) {
            // Task t takes row t % rows and column t, both from 0, so no two tasks share a cell.
            // Four tasks in three rows go to rows 0, 1, 2 and 0. With no rows the divisor is 1 and
            // all tasks go to row 0.
            plan.tasks.push_back(Task(name + " task " + std::to_string(t + 1),
                                      static_cast<int16_t>(t % (rows > 0 ? rows : 1)),
                                      static_cast<int16_t>(t)));
        }
        for (int r = 0; r < rows; ++r) {
            plan.rows.push_back(name + " row " + std::to_string(r + 1));
        }
        return plan;
    }

    // Reads the files that hold all subprojects, not work_.current. Edits of the current
    // subproject appear here only once they are stored.
    TaskRecord AllTask(int16_t subproject, int16_t task) {
        return work_.all.tasks.Read(SlotRecordNumber(subproject, task));
    }
    PredecessorRecord AllLinks(int16_t subproject, int16_t task) {
        return work_.all.predecessors.Read(SlotRecordNumber(subproject, task));
    }
};

}  // namespace kv::test
