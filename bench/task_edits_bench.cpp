// Task edits on the largest project (100 subprojects of 200 tasks, each task after the one
// before it and the tenth before it, one in twenty also after the same task of the previous
// subproject): a duration commit, a dragged link with its cycle test and reschedule, a
// critical-path option (settings write, store, reschedule, load, redraw) and the
// working-calendar editor's Done (calendar file, task starts aligned, reschedule, work-unit
// table).
#include <benchmark/benchmark.h>

#include <string>

#include "app/shared_state.h"
#include "app/view_keys.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "bench/bench_program.h"
#include "forms/f_calendar.h"
#include "forms/f_main1.h"
#include "model/schedule/reschedule.h"
#include "model/tasks/predecessor_value.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/keys.h"
#include "ui/calendar/calendar_dialog.h"
#include "ui/planning/link_changes.h"
#include "ui/planning/task_field_commits.h"

namespace {

using namespace kv;

constexpr int kSubprojects = 100;
constexpr int kTasks = 200;
constexpr int16_t kCurrentSubproject = 50;
constexpr int16_t kCurrentTask = 100;

class LargestProject {
  public:
    LargestProject() {
        SharedState& shared = program_.GetProgram().State();
        WorkFiles& work = program_.GetProgram().Files();
        const double today = DayNumberFromDate(2024, 3, 15);
        shared.SubprojectCount = kSubprojects;
        shared.ProjectStartDate = today;
        for (int s = 1; s <= kSubprojects; ++s) {
            const auto slot = static_cast<size_t>(s);
            shared.SubprojectListPosition[slot] = static_cast<int16_t>(s);
            shared.SubprojectAtPosition[slot] = static_cast<int16_t>(s);
            shared.SubprojectTable[slot] = {FixedText("Job " + std::to_string(s), 20), kTasks, 0};
            for (int t = 1; t <= kTasks; ++t) {
                TaskRecord task;
                task.ID = static_cast<int16_t>(t);
                task.Description = FixedText("Task " + std::to_string(t), 75);
                task.Row = static_cast<int16_t>(t / 10);
                task.Col = static_cast<int16_t>(t % 10);
                task.Start = today;
                task.End = today;
                task.EndUnit = 31;
                task.Duration = 1;
                work.all.tasks.Write(SlotRecordNumber(s, t), task);
                PredecessorRecord links;
                links.words[1] = static_cast<int16_t>(t > 1 ? t - 1 : 0);
                links.words[2] = static_cast<int16_t>(t > 10 ? t - 10 : 0);
                links.words[3] =
                    static_cast<int16_t>(s > 1 && t % 20 == 0 ? InterlockValue(s - 1, t) : 0);
                work.all.predecessors.Write(SlotRecordNumber(s, t), links);
            }
        }
        shared.ViewKey = ViewKeys::Entry;
        shared.CurrentSubproject = kCurrentSubproject;
        shared.CurrentTask = kCurrentTask;
        LoadSubproject(kCurrentSubproject);
        UpwardServices& services = Upward();
        services.RepositionTasks = [](int16_t) {};
        services.SetNotesButtonState = [](int16_t, int16_t) {};
        F_MAIN1().SetEnabled(true);
        F_MAIN1().Show();
    }

    // A run that fails would time the restore instead of the schedule.
    static void RequireSchedule(benchmark::State& state) {
        if (Reschedule() != -1) {
            state.SkipWithError("the project does not schedule");
        }
    }

  private:
    bench::BenchProgram program_;
};

void BM_DurationCommit(benchmark::State& state) {
    LargestProject project;
    LargestProject::RequireSchedule(state);
    int days = 1;
    for (auto _ : state) {
        days = days == 1 ? 2 : 1;
        F_MAIN1().Text5.SetText(std::to_string(days));
        CommitDurationEdit(Key::Return);
    }
}
BENCHMARK(BM_DurationCommit)->Unit(benchmark::kMillisecond);

void BM_AddPredecessor(benchmark::State& state) {
    LargestProject project;
    LargestProject::RequireSchedule(state);
    WorkFiles& work = Work();
    const PredecessorRecord before = work.current.predecessors.Read(kCurrentTask);
    for (auto _ : state) {
        AddPredecessor(5, kCurrentTask);
        state.PauseTiming();
        work.current.predecessors.Write(kCurrentTask, before);
        StoreSubproject(kCurrentSubproject);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddPredecessor)->Unit(benchmark::kMillisecond);

void BM_CriticalPathOption(benchmark::State& state) {
    LargestProject project;
    LargestProject::RequireSchedule(state);
    bool allCritical = false;
    for (auto _ : state) {
        allCritical = !allCritical;
        F_MAIN1Form& main = F_MAIN1();
        (allCritical ? main.m1_CP_AllCritical : main.m1_CP_Normal).click();
    }
}
BENCHMARK(BM_CriticalPathOption)->Unit(benchmark::kMillisecond);

void BM_CalendarDone(benchmark::State& state) {
    LargestProject project;
    LargestProject::RequireSchedule(state);
    for (auto _ : state) {
        state.PauseTiming();
        ShowCalendarPicker(-1);
        state.ResumeTiming();
        if (!F_Calendar().Command2(0).click()) {
            state.SkipWithError("Done cannot be pressed");
            break;
        }
    }
}
BENCHMARK(BM_CalendarDone)->Unit(benchmark::kMillisecond);

}  // namespace
