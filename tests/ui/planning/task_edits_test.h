#pragma once
// An open project on the run of the test's level, with the main window loaded and the redraws
// of the views in the upward table recorded; a redraw of the planning board shows on the board
// (BoardRedrawWatch).

#include <algorithm>
#include <string>
#include <vector>

#include "forms/f_main1.h"
#include "tests/support/chart_views_above.h"
#include "tests/support/open_project.h"
#include "tests/support/services_above.h"
#include "tests/support/ui_planning_run.h"
#include "tests/ui/planning/main_window_test.h"

namespace kv::test {

template <class LevelRun>
class TaskEditsTest : public OpenProjectTest<LevelRun> {
  public:
    using OpenProjectTest<LevelRun>::Boxes;

  protected:
    using OpenProjectTest<LevelRun>::work_;

    TaskEditsTest() {
        RecordServicesAbove(LevelRun::kLevel, calls);
        RecordChartViewsAbove(LevelRun::kLevel, calls);
        RecordTimeSheetViewAbove(LevelRun::kLevel, calls);
        TimeSheetViewHooks& view = TimeSheetView();
        auto record = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
        ChartViewOf(MainView::TimeLine).recompute = record("ComputeTimeSheetResourceUsage");
        view.drawChart = [this](double) { calls.push_back("DrawTimeSheetChart"); };
        // The tasks stay where a command puts them unless a test asks for repositioning.
        F_MAIN1().m1_AutoReposition.SetChecked(false);
    }

    F_MAIN1Form& Main() { return F_MAIN1(); }
    TaskRecord AllTask(int16_t subproject, int16_t task) {
        return work_.all.tasks.Read(SlotRecordNumber(subproject, task));
    }
    PredecessorRecord AllLinks(int16_t subproject, int16_t task) {
        return work_.all.predecessors.Read(SlotRecordNumber(subproject, task));
    }
    PredecessorRecord CurrentLinks(int16_t task) { return work_.current.predecessors.Read(task); }
    // The message the command showed, answered OK; empty when it showed none.
    ShownMessage Refusal(void (*command)()) {
        const size_t before = Boxes().Shown().size();
        Boxes().QueueAnswer(answer::kOk);
        command();
        if (Boxes().Shown().size() == before) {
            Boxes().DiscardQueuedAnswers();
            return {};
        }
        return Boxes().Shown().back();
    }
    bool Called(const std::string& name) const {
        return std::find(calls.begin(), calls.end(), name) != calls.end();
    }
    std::vector<std::string> Prompts() {
        std::vector<std::string> prompts;
        for (const ShownMessage& shown : Boxes().Shown()) {
            prompts.push_back(shown.prompt);
        }
        return prompts;
    }

    std::vector<std::string> calls;
};

}  // namespace kv::test
