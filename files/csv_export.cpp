/*
 * Exports the current subproject's tasks as comma-separated text in two layouts. Both exports hand
 * a header and a function that builds one line to a shared routine, which brings the work files up
 * to date, walks the task IDs and reads each task's records for that function. The shared routine
 * also names and writes the file, so the layouts differ only in their header and line. Costs and
 * outline numbers are looked up by record number while the walk runs, with the subproject loaded.
 */
#include "files/csv_export.h"

#include <functional>
#include <string>

#include "app/shared_state.h"
#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "base/text_file.h"
#include "files/exported_task_fields.h"
#include "model/calendar/calendar_state.h"
#include "model/calendar/duration_text.h"
#include "model/costs/money_text.h"
#include "model/planning/outline_numbers.h"
#include "model/tasks/store_queries.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/task_costs.h"
#include "model/tasks/work_files.h"

namespace kv {

namespace {

// One task of the subproject as the writers read it.
struct ExportedTask {
    // The task's place in the work files, not its ID; the cost and outline functions take this
    // number.
    int16_t record = 0;
    TaskRecord task;
    TaskResourceRecord resources;
    PredecessorRecord predecessors;
};

// Writes the header and a line per task in the order of their IDs, with the current
// subproject stored and loaded back first so the lines show its latest state.
int16_t WriteTaskList(const FilePathParts& parts, std::string_view header,
                      const std::function<std::string(int16_t line, const ExportedTask&)>& line) {
    SharedState& shared = Shared();
    WorkFiles& work = Work();
    const int16_t current = shared.CurrentSubproject;
    // The store must come before the load, which would otherwise bring back an older state.
    StoreSubproject(current);
    LoadSubproject(current);

    TextWriter file;
    file.Line(header);
    int16_t written = 0;
    for (int16_t id = 1; id <= shared.TaskCount; ++id) {
        ExportedTask exported;
        exported.record = FindTaskById(id);
        // An ID that no task has gives record 0 and no line.
        if (exported.record == 0) {
            continue;
        }
        exported.task = work.current.tasks.Read(exported.record);
        exported.resources = work.current.resources.Read(exported.record);
        exported.predecessors = work.current.predecessors.Read(exported.record);
        // The number counts lines written, not IDs: tasks with IDs 1, 2 and 4 are numbered 1, 2
        // and 3.
        file.Line(line(++written, exported));
    }
    // Done before the file is written, so the same subproject is current and loaded whether or not
    // the write succeeds.
    shared.CurrentSubproject = current;
    LoadSubproject(current);
    // Nothing is put between folder and name, so Folder must end with its own separator.
    const std::filesystem::path path = Utf8FromCp1252(parts.Folder + parts.Name + ".csv");
    return file.WriteTo(path) ? int16_t{-1} : int16_t{0};
}

}  // namespace

int16_t WriteCsvExportFile(const FilePathParts& parts) {
    const SharedState& shared = Shared();
    // Taken once before the walk, since each line carries the same subproject name.
    const std::string subprojectName = ExportedNameText(
        shared.SubprojectTable[static_cast<size_t>(shared.CurrentSubproject)].Name);
    return WriteTaskList(
        parts,
        "Task No.,SubProj,Outline,Description,Start Date,Start Time,End Date,End Time,Duration,"
        "Resource Cost,Expenditure Cost,Pct,Earned Value,Predecessors",
        [&](int16_t number, const ExportedTask& exported) {
            const TaskRecord& task = exported.task;
            const double labor = ComputeTaskLaborCost(exported.record);
            const double expense = ComputeTaskExpenseCost(exported.record);
            const int16_t percent = exported.resources.PercentComplete;
            const auto money = [&shared](double amount) {
                return FormatCurrencyAmount(amount, 0, shared.Options.Currency);
            };
            // Days and leftover units become one decimal number: with 32 units to a standard day,
            // 2 days and 16 units give 2.5. The cast to double keeps the fraction.
            const double days = task.Duration + static_cast<double>(task.DurationUnits) /
                                                    Calendar().UnitsPerStandardDay;
            // The fields must stay in the order of the header above. Earned value is the completed
            // share of both costs together: labor of 300 and expenses of 100 at 25 percent give
            // 100.
            return IntegerText(number) + "," + subprojectName + "," +
                   GetOutlineNumber(exported.record) + "," + ExportedNameText(task.Description) +
                   "," + ExportedDateText(task.Start) + "," + ExportedStartTimeText(task) + "," +
                   ExportedDateText(task.End) + "," + ExportedEndTimeText(task) + "," +
                   NumberText(days, Precision::Double) + "," + money(labor) + "," + money(expense) +
                   "," + IntegerText(percent) + "," + money((labor + expense) * percent / 100) +
                   "," + ExportedPredecessorText(exported.predecessors);
        });
}

int16_t WriteMsProjectCsvFile(const FilePathParts& parts) {
    return WriteTaskList(
        parts, "ID,Task_Name,Duration,Start_Date,Finish_Date,Predecessors,Resource_Names",
        [](int16_t number, const ExportedTask& exported) {
            const TaskRecord& task = exported.task;
            // Date and time share one field here, with a blank between them, and the duration
            // carries a "d" for days. The closing commas leave Resource_Names empty, with one more
            // empty field after it.
            return IntegerText(number) + "," + ExportedNameText(task.Description) + "," +
                   FormatDuration(task.Duration, task.DurationUnits) + "d," +
                   ExportedDateText(task.Start) + " " + ExportedStartTimeText(task) + "," +
                   ExportedDateText(task.End) + " " + ExportedEndTimeText(task) + "," +
                   ExportedPredecessorText(exported.predecessors) + ",,";
        });
}

}  // namespace kv
