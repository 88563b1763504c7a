// Delete Task and Insert Task of the timeline window on the largest project with resources
// (20,000 tasks, three resources each; see noted_project.h) on Qt (offscreen), with the cost
// panel open and with it closed. Goal: each command with the panel open within 10 % of the same
// command with it closed. Each run checks that the command took place and that the open panel
// names the task the grid stands on afterwards.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "bench/noted_project.h"
#include "bench/started_program.h"
#include "bench/timeline_bench_steps.h"
#include "forms/f_timeline2.h"
#include "model/planning/task_slots.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "ui/costs/cost_panel.h"
#include "ui/costs/cost_panel_editor.h"
#include "ui/timeline/current_task_display.h"
#include "ui/timeline/timeline_deletion.h"
#include "ui/timeline/timeline_insertion.h"
#include "ui/timeline/timeline_opening.h"
#include "ui/timeline/timeline_state.h"
#include "ui/timeline/timeline_task_openers.h"
#include "ui/timeline/timeline_update_guard.h"

namespace {

using namespace kv;

// The task the commands act on, in the middle of the current subproject.
constexpr int16_t kTarget = 100;

// The grid's cursor on the task's row, the task current, as a click on the row leaves them.
void StandOnTask(int16_t task) {
    BeginTimelineUpdate();
    F_Timeline2().MSFlexGrid1.SetRow(bench::GridRowOfTask(task));
    EndTimelineUpdate();
    ShowCurrentTask();
}

// The timeline window of the largest project, with room for one more task in the current
// subproject, the panel open on the target's resources or closed, and the answers a command's
// boxes take.
class CommandRun {
  public:
    explicit CommandRun(bool panelOpen)
        : program_(bench::WindowSystemKind::Qt, folder_.Path(), {1600, 1200}),
          panelOpen_(panelOpen) {}

    // Empty when the window came up as asked, else what went wrong.
    std::string Start() {
        if (Status shown = program_.RunMain(); !shown) {
            return shown.error();
        }
        program_.GetProgram().Windows().Services().messageBox = &answers_;
        bench::MakeNotedProject();
        RemoveTaskReferences(bench::kNotedTasks);
        StoreSubproject(Shared().CurrentSubproject);
        NormalizeCellPositions();
        bench::ShowTimeline();
        QCoreApplication::processEvents();
        if (!F_Timeline2().Visible()) {
            return "the timeline window is not shown";
        }
        return {};
    }

    // The grid on the target, the panel as the run asks; the command's boxes answered OK.
    void Prepare(const bench::SubprojectCopy* before) {
        if (before != nullptr) {
            before->Restore();
        }
        StandOnTask(kTarget);
        if (panelOpen_ && !F_Timeline2().Picture7.Visible()) {
            OpenTaskCosts();
        }
        answers_.DiscardQueuedAnswers();
        answers_.QueueAnswer(answer::kOk);
        answers_.QueueAnswer(answer::kOk);
        QCoreApplication::processEvents();
    }

    // Empty when the open panel shows the task the grid stands on as filled for it, else what
    // it shows.
    std::string PanelOffTheGrid() const {
        const int16_t task = TaskUnderGridCursor();
        if (!panelOpen_ || (F_Timeline2().Picture7.Visible() && CostEditor().Shows(task))) {
            return {};
        }
        return "the cost panel shows task " + std::to_string(CostEditor().Task()) +
               ", the grid stands on task " + std::to_string(task);
    }

  private:
    bench::TemporaryFolder folder_;
    bench::StartedProgram program_;
    QueuedMessageBoxes answers_;
    bool panelOpen_;
};

using Command = void (*)();

void DeleteTask() {
    DeleteTaskAtRow();
}

void InsertTask() {
    static_cast<void>(InsertTaskAtRow());
}

// The command once a timed run; the task count after it says whether it took place.
void TimeCommand(benchmark::State& state, Command command, int16_t countAfter) {
    try {
        CommandRun run(state.range(0) != 0);
        if (std::string failed = run.Start(); !failed.empty()) {
            state.SkipWithError(failed.c_str());
            return;
        }
        const bench::SubprojectCopy before(bench::kNotedTasks);
        bool first = true;
        for (auto _ : state) {
            state.PauseTiming();
            run.Prepare(first ? nullptr : &before);
            first = false;
            state.ResumeTiming();
            command();
            QCoreApplication::processEvents();
            state.PauseTiming();
            if (Shared().TaskCount != countAfter) {
                state.SkipWithError("the command did not take place");
                break;
            }
            if (std::string off = run.PanelOffTheGrid(); !off.empty()) {
                state.SkipWithError(off.c_str());
                break;
            }
            state.ResumeTiming();
        }
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}

void BM_DeleteTask(benchmark::State& state) {
    TimeCommand(state, DeleteTask, bench::kNotedTasks - 2);
}

void BM_InsertTask(benchmark::State& state) {
    TimeCommand(state, InsertTask, bench::kNotedTasks);
}

double Fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

// Each command with the panel closed (0) and open (1), the fastest of five runs beside the rest.
void PanelClosedAndOpen(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("panel")
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ComputeStatistics("min", Fastest);
}

BENCHMARK(BM_DeleteTask)->Apply(PanelClosedAndOpen);
BENCHMARK(BM_InsertTask)->Apply(PanelClosedAndOpen);

}  // namespace
