#include "bench/largest_project.h"

#include <string>

#include "app/shared_state.h"
#include "app/upward_services.h"
#include "app/view_keys.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "model/schedule/reschedule.h"
#include "model/tasks/predecessor_value.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"

namespace kv::bench {

LargestProject::LargestProject() {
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
    F_MAIN1().SetEnabled(true);
    F_MAIN1().Show();
}

bool LargestProject::Schedules() {
    return Reschedule() == -1;
}

}  // namespace kv::bench
