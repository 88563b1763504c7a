// Task edits on the largest project (100 subprojects of 200 tasks, each task after the one
// before it and the tenth before it, one in twenty also after the same task of the previous
// subproject): a duration commit, a dragged link with its cycle test and reschedule, a
// critical-path option (settings write, store, reschedule, load, redraw) and the
// working-calendar editor's Done (calendar file, task starts aligned, reschedule, work-unit
// table).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/largest_project.h"
#include "forms/f_calendar.h"
#include "forms/f_main1.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/keys.h"
#include "ui/calendar/calendar_dialog.h"
#include "ui/planning/link_changes.h"
#include "ui/planning/task_field_commits.h"

namespace {

using namespace kv;

using bench::LargestProject;

constexpr int16_t kCurrentSubproject = LargestProject::kCurrentSubproject;
constexpr int16_t kCurrentTask = LargestProject::kCurrentTask;

void BM_DurationCommit(benchmark::State& state) {
    LargestProject project;
    if (!LargestProject::Schedules()) {
        state.SkipWithError("the project does not schedule");
    }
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
    if (!LargestProject::Schedules()) {
        state.SkipWithError("the project does not schedule");
    }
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
    if (!LargestProject::Schedules()) {
        state.SkipWithError("the project does not schedule");
    }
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
    if (!LargestProject::Schedules()) {
        state.SkipWithError("the project does not schedule");
    }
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
