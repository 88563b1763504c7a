/*
 * Fills a started program with a synthetic project, writing task and predecessor records straight
 * into the work files and the counts and tables into the shared state. Resource records are added
 * only on request, copied from lists that must be filled first. Once all records stand, one
 * subproject is loaded, its current task set and the main form shown. Rescheduling can then be run
 * on that state.
 */
#include "bench/largest_project.h"

#include <string>

#include "app/shared_state.h"
#include "app/upward_services.h"
#include "app/view_keys.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "bench/current_task_for_benchmark.h"
#include "forms/f_main1.h"
#include "model/costs/usage_units.h"
#include "model/schedule/reschedule.h"
#include "model/tasks/predecessor_value.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"

namespace kv::bench {

namespace {

constexpr int kResources = 20;
constexpr int kExpenditures = 5;

CostItem ListItem(const std::string& name, float amount, int32_t rate) {
    return {amount, FixedText(name, 30), {rate, 50}, 0};
}

void MakeResourceLists(SharedState& shared) {
    // Entries run from 1 to the count, so index 0 is left alone; rates differ by entry, from 21
    // for the first to 40 for the twentieth.
    shared.ResourceCount = kResources;
    for (int k = 1; k <= kResources; ++k) {
        shared.ProjectResources[static_cast<size_t>(k)] =
            ListItem("Crew " + std::to_string(k), 3, 20 + k);
    }
    shared.CommonExpenditureCount = kExpenditures;
    for (int k = 1; k <= kExpenditures; ++k) {
        shared.CommonExpenditures[static_cast<size_t>(k)] =
            ListItem("Part " + std::to_string(k), 0, k);
    }
}

// Builds a task's record by copying entries from the shared lists, so MakeResourceLists must have
// run before. Its three usages cover three units: full time has factor 1, while 50 percent and 4
// hours both come to 0.5 of the one-day task.
TaskResourceRecord ItemsOfTask(const SharedState& shared, int s, int t) {
    struct Usage {
        int32_t unit;
        float value;
        float factor;
    };
    // Over a task of one day.
    constexpr Usage kUsages[] = {
        {kUsageFullTime, 1, 1}, {kUsagePercent, 50, 0.5F}, {kUsageHours, 4, 0.5F}};
    TaskResourceRecord items;
    items.PercentComplete = 25;
    items.NResources = 3;
    for (size_t i = 1; i <= 3; ++i) {
        // The remainder wraps within the list and the 1 skips index 0: subproject 1, task 1 takes
        // entries 4, 5 and 6. Three consecutive values stay distinct among 20 entries.
        const size_t entry = static_cast<size_t>((s + t + static_cast<int>(i)) % kResources + 1);
        items.Resources[i] = shared.ProjectResources[entry];
        items.UsageUnit[i] = kUsages[i - 1].unit;
        items.UsageValue[i] = kUsages[i - 1].value;
        items.UsageFactor[i] = kUsages[i - 1].factor;
    }
    items.NExpenditures = 2;
    for (size_t j = 1; j <= 2; ++j) {
        // Task 4 takes entries 1 and 2 of the five.
        const size_t entry = static_cast<size_t>((t + static_cast<int>(j)) % kExpenditures + 1);
        items.Expenditures[j] = shared.CommonExpenditures[entry];
        // Replaces the list's amount of 0 with 4 for the first item and 8 for the second.
        items.Expenditures[j].Amount = static_cast<float>(j * 4);
    }
    return items;
}

}  // namespace

LargestProject::LargestProject(LargestProjectItems items) {
    SharedState& shared = program_.GetProgram().State();
    WorkFiles& work = program_.GetProgram().Files();
    const double today = DayNumberFromDate(2024, 3, 15);
    // Must come before the loop, where ItemsOfTask copies these entries.
    if (items == LargestProjectItems::Resources) {
        MakeResourceLists(shared);
    }
    shared.SubprojectCount = kSubprojects;
    shared.ProjectStartDate = today;
    for (int s = 1; s <= kSubprojects; ++s) {
        const auto slot = static_cast<size_t>(s);
        // List position and subproject number are the same, so the two tables are each other's
        // inverse.
        shared.SubprojectListPosition[slot] = static_cast<int16_t>(s);
        shared.SubprojectAtPosition[slot] = static_cast<int16_t>(s);
        shared.SubprojectTable[slot] = {FixedText("Job " + std::to_string(s), 20), kTasks, 0};
        for (int t = 1; t <= kTasks; ++t) {
            TaskRecord task;
            task.ID = static_cast<int16_t>(t);
            task.Description = FixedText("Task " + std::to_string(t), 75);
            // Ten tasks share a row, except that row 0 has nine because numbering starts at 1:
            // task 23 goes to row 2, column 3.
            task.Row = static_cast<int16_t>(t / 10);
            task.Col = static_cast<int16_t>(t % 10);
            task.Start = today;
            task.End = today;
            task.EndUnit = 31;
            task.Duration = 1;
            work.all.tasks.Write(SlotRecordNumber(s, t), task);
            PredecessorRecord links;
            // Links point to lower task numbers or to the subproject before, so they form no
            // cycle. Task 20 of subproject 2 gets 19, 10 and an interlock with task 20 of
            // subproject 1; task 1 gets three zeros, meaning no link.
            links.words[1] = static_cast<int16_t>(t > 1 ? t - 1 : 0);
            links.words[2] = static_cast<int16_t>(t > 10 ? t - 10 : 0);
            links.words[3] =
                static_cast<int16_t>(s > 1 && t % 20 == 0 ? InterlockValue(s - 1, t) : 0);
            work.all.predecessors.Write(SlotRecordNumber(s, t), links);
            if (items == LargestProjectItems::Resources) {
                work.all.resources.Write(SlotRecordNumber(s, t), ItemsOfTask(shared, s, t));
            }
        }
    }
    shared.ViewKey = ViewKeys::Entry;
    shared.CurrentSubproject = kCurrentSubproject;
    MakeTaskCurrentForBenchmark(shared, kCurrentTask);
    // Runs after every record and table entry is written, so the load finds the finished project.
    LoadSubproject(kCurrentSubproject);
    UpwardServices& services = Upward();
    // Replaced by a handler that does nothing, so calls through this service move no tasks in the
    // benchmark.
    services.RepositionTasks = [](int16_t) {};
    F_MAIN1().SetEnabled(true);
    F_MAIN1().Show();
}

bool LargestProject::Schedules() {
    // Only a result of exactly -1 counts as success.
    return Reschedule() == -1;
}

}  // namespace kv::bench
