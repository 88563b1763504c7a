/*
 * Writes a whole project straight into the slots of the all-subprojects work files: tasks, links,
 * notes, resources and row labels. Subprojects, tasks and label rows count from 1, and
 * SlotRecordNumber turns each subproject and item number into a record number. The random
 * generator has a fixed seed, so each run builds the same links. At the end subproject 1 is loaded
 * out of its slot and the project's lists are synchronised with the items the tasks hold.
 */
#include "bench/noted_project.h"

#include <random>
#include <string>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "model/tasks/project_list_upkeep.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"

namespace kv::bench {

void MakeNotedProject() {
    SharedState& shared = Shared();
    WorkFiles& work = Work();
    const double today = DayNumberFromDate(2024, 3, 15);
    shared.SubprojectCount = kNotedSubprojects;
    shared.ProjectName = "largest";
    std::mt19937 random(7);
    const std::string note =
        "Check the drawings with the site manager before the work starts.\r\n"
        "Order the material a week ahead.\r\nKeep the access road clear.";
    for (int s = 1; s <= kNotedSubprojects; ++s) {
        const auto slot = static_cast<size_t>(s);
        // The third value is the number of label rows: task 200 falls in row 200 / 10 = 20, and
        // with row 0 that makes 21, the same bound as the label loop below.
        shared.SubprojectTable[slot] = {FixedText("Part " + std::to_string(s), 20), kNotedTasks,
                                        kNotedTasks / 10 + 1};
        for (int t = 1; t <= kNotedTasks; ++t) {
            const int32_t record = SlotRecordNumber(s, t);
            TaskRecord task;
            task.ID = static_cast<int16_t>(t);
            task.Description = FixedText("Task " + std::to_string(t) + " of the works", 75);
            // Task 9 falls in row 0, column 9 and task 10 in row 1, column 0, so the first cell
            // stays empty and task 200 is alone in row 20.
            task.Row = static_cast<int16_t>(t / 10);
            task.Col = static_cast<int16_t>(t % 10);
            task.Start = today;
            task.End = today + 2;
            task.EndUnit = 31;
            task.Duration = 3;
            task.Critical = t % 3 == 0 ? -1 : 0;
            work.all.tasks.Write(record, task);
            PredecessorRecord predecessors;
            for (int16_t& value : predecessors.Slots()) {
                const bool interlock = random() % 10 == 0;
                const int other = 1 + static_cast<int>(random() % kNotedSubprojects);
                const int link = 1 + static_cast<int>(random() % kNotedTasks);
                // An interlock packs subproject and task into one number: subproject 3, task 45 is
                // 200 * 3 + 45 = 645. Plain links end at 200 and interlocks start at 201, so the
                // two cannot be confused. The largest, 200 * 100 + 200 = 20200, still fits an
                // int16_t.
                value = static_cast<int16_t>(interlock ? 200 * other + link : link);
            }
            work.all.predecessors.Write(record, predecessors);
            work.all.notes.Write(record, NoteRecord{FixedText(note, 1000)});
            TaskResourceRecord resources;
            resources.NResources = 3;
            resources.NExpenditures = 3;
            for (int r = 1; r <= 3; ++r) {
                resources.UsageFactor[r] = 1;
                resources.Resources[r] = {
                    1, FixedText("Crew " + std::to_string(r), 30), {20 + r, 50}, 0};
                resources.Expenditures[r] = {
                    2, FixedText("Material " + std::to_string(r), 30), {r, 5}, 0};
            }
            work.all.resources.Write(record, resources);
        }
        for (int row = 1; row <= kNotedTasks / 10 + 1; ++row) {
            LabelRecord label;
            label.level = 1;
            label.label = FixedText("Stage " + std::to_string(row), 60);
            work.all.labels.Write(SlotRecordNumber(s, row), label);
        }
    }
    // Loaded first: the lists' upkeep stores the current subproject over its slot.
    shared.CurrentSubproject = 1;
    LoadSubproject(1);
    // As reading the project's file would, so the cost panel's lists hold every item.
    SyncTaskItemsWithProjectLists();
}

}  // namespace kv::bench
