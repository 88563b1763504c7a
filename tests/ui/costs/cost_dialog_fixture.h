/*
 * The constructor installs the recorders first and then builds the project, so a test body starts
 * with five tasks, Mason and Plumber as resources, and hooks that log instead of drawing. Tests
 * put task records into the current subproject's work file, act on a dialog, and read the records,
 * the shared lists, the call logs or the message boxes back.
 */
#pragma once
// A program with an open project of three subprojects and a project resource list, whose view
// services record their calls, for the cost dialogs' tests.

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "model/tasks/work_files.h"
#include "tests/support/chart_views_above.h"
#include "tests/support/open_project.h"
#include "tests/support/services_above.h"
#include "tests/support/ui_costs_run.h"
#include "ui/planning/chart_views.h"

namespace kv::test {

inline CostItem Entry(const std::string& name, int32_t whole, int16_t cents = 0, float max = 1) {
    return {max, FixedText(name, 30), {whole, cents}, 0};
}

class CostDialogTest : public OpenProjectTest<UiCostsRun> {
  protected:
    CostDialogTest() {
        RecordServicesAbove(UiCostsRun::kLevel, callsAbove);
        RecordChartViewsAbove(UiCostsRun::kLevel, callsAbove);
        // Makes a hook that logs its name. It keeps the bare pointer, which suits the string
        // literals passed here.
        auto record = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
        ChartViewOf(MainView::Pert).redraw = record("RedrawPertChart");
        ChartViewOf(MainView::Gantt).redraw = record("RedrawGanttChart");
        RecordTimelineWindowCalls(calls);
        MakeProject("costs", {{"One", {Task("a"), Task("b")}, {}},
                              {"Two", {Task("c"), Task("d")}, {}},
                              {"Three", {Task("e")}, {}}});
        SetResources({Entry("Mason", 12, 5, 2), Entry("Plumber", 20, 0, 3)});
    }

    std::vector<std::string> callsAbove;

    // The shared lists count from 1: entries[0] lands in slot 1. Slots past the new count keep
    // their old contents, so an empty list sets the count to 0 and clears nothing.
    void SetResources(const std::vector<CostItem>& entries) {
        Shared().ResourceCount = static_cast<int16_t>(entries.size());
        for (size_t k = 1; k <= entries.size(); ++k) {
            Shared().ProjectResources[k] = entries[k - 1];
        }
    }
    void SetExpenditures(const std::vector<CostItem>& entries) {
        Shared().CommonExpenditureCount = static_cast<int16_t>(entries.size());
        for (size_t k = 1; k <= entries.size(); ++k) {
            Shared().CommonExpenditures[k] = entries[k - 1];
        }
    }
    TaskResourceRecord Current(int16_t task) { return work_.current.resources.Read(task); }
    void PutCurrent(int16_t task, const TaskResourceRecord& record) {
        work_.current.resources.Write(task, record);
    }
    // Reads the file that holds all subprojects' tasks, whereas Current reads the working copy of
    // the current one.
    TaskResourceRecord Slot(int16_t subproject, int16_t task) {
        return work_.all.resources.Read(SlotRecordNumber(subproject, task));
    }
    // Each message box shown is answered with this button.
    void Answer(int button, int times = 1) {
        for (int k = 0; k < times; ++k) {
            Boxes().QueueAnswer(button);
        }
    }
    // Gives each message as "prompt / title", oldest first, over the whole test.
    std::vector<std::string> Prompts() {
        std::vector<std::string> prompts;
        for (const ShownMessage& shown : program_.Windows().messageBoxes.Shown()) {
            prompts.push_back(shown.prompt + " / " + shown.title);
        }
        return prompts;
    }

    std::vector<std::string> calls;
};

}  // namespace kv::test
