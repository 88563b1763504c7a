/*
 * Turns the tasks an import has read into a subproject of the open project. The helpers for links,
 * dates and cycles work on the task list alone, before anything is committed.
 * CommitImportedSubproject then saves the current set, lets its callback overwrite it, and hands
 * the result to one of two endings: the import becomes the only subproject, or it is stored last
 * and the earlier one is loaded again. These steps communicate through the shared state and the
 * work files, so their order matters.
 */
#include "files/imported_subproject.h"

#include <algorithm>
#include <span>
#include <string>

#include "app/shared_state.h"
#include "app/subproject_order.h"
#include "app/upward_services.h"
#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "files/exported_task_fields.h"
#include "files/first_subproject.h"
#include "files/project_file_parser.h"
#include "files/project_link_cycles.h"
#include "model/calendar/calendar_state.h"
#include "model/planning/label_rows.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"

namespace kv {

namespace {

void TakeAsWholeProject() {
    SharedState& shared = Shared();
    shared.CurrentSubproject = 1;
    shared.SubprojectCount = 1;
    StoreSubproject(1);
    ScheduleFirstSubproject();
    Upward().ShowTaskDetails(shared.CurrentTask);
    Upward().RefreshSubprojectMenus();
    // Copied after scheduling, so the view opens on whatever project start date that leaves.
    shared.ViewStartDate = shared.ProjectStartDate;
}

void TakeAsLastSubproject(int16_t returnSubproject, int16_t returnTask) {
    SharedState& shared = Shared();
    shared.CurrentSubproject = returnSubproject;
    MakeReadTaskCurrent(returnTask);
    // Nothing checks the limit here, so RoomForAnotherSubproject must have held beforehand. With
    // two subprojects and the first current, the import is stored as number 3 and subproject 1 is
    // loaded again. The store has to come before the load, which replaces the current set that
    // still holds the import.
    ++shared.SubprojectCount;
    StoreSubproject(shared.SubprojectCount);
    shared.SubprojectListPosition[static_cast<size_t>(shared.SubprojectCount)] =
        shared.SubprojectCount;
    LoadSubproject(shared.CurrentSubproject);
}

}  // namespace

void SetImportedLinks(ImportedTask& task, int16_t record, const ImportedLinkNumbers& numbers,
                      size_t line, std::string_view recordKind,
                      const std::function<int16_t(int32_t)>& recordOf, ImportNotice& notice) {
    const std::span<int16_t, PredecessorRecord::kSlots> slots = task.predecessors.Slots();
    std::fill(slots.begin(), slots.end(), int16_t{0});
    // Moves on only when a link is kept, so the kept links close up at the front: if 4 is unknown
    // and 9 is record 2, the numbers 4, 0, 9 leave 2 in the first slot and 0 in the rest. It
    // cannot run past the end, as there are as many numbers as slots.
    auto kept = slots.begin();
    for (const int32_t number : numbers) {
        if (number == 0) {
            continue;
        }
        const int16_t linked = recordOf(number);
        if (linked == 0 || linked == record) {
            notice.AddLine(
                line, recordKind,
                "its predecessor " + std::to_string(number) +
                    (linked == 0 ? " is no task the import took" : " is the task itself") +
                    "; the link was dropped");
        } else {
            *kept++ = linked;
        }
    }
}

void EndAtStart(TaskRecord& task) {
    task.End = task.Start;
    task.EndUnit = task.StartUnit;
    task.Duration = 0;
    task.DurationUnits = 0;
}

bool RoomForAnotherSubproject() {
    return Shared().SubprojectCount < Shared().MaxSubprojects;
}

void ClearProjectLists() {
    // Only the counts are reset; the entries themselves are not touched here.
    Shared().ResourceCount = 0;
    Shared().CommonExpenditureCount = 0;
}

std::optional<std::string> DateOutsideProjectFile(const TaskRecord& task, bool withEnd) {
    const auto outside = [&task](const char* what, double date) {
        return "the task '" + TrimBlanks(task.Description) + "' " + what + " on " +
               ExportedDateText(date) + ", before 1980, where a project file's dates begin";
    };
    // The start is tested first, so a task with both dates too early is reported for its start
    // alone.
    if (!ProjectFileHoldsDate(task.Start)) {
        return outside("starts", task.Start);
    }
    if (withEnd && !ProjectFileHoldsDate(task.End)) {
        return outside("ends", task.End);
    }
    return std::nullopt;
}

std::optional<std::string> ImportedLinkCycles(const std::filesystem::path& path,
                                              const std::vector<ImportedTask>& tasks) {
    TaskLinks links;
    for (size_t i = 0; i < tasks.size(); ++i) {
        // Every task is added, even one without links, so that index i here stays index i in
        // `tasks`.
        links.AddTask();
        for (const int16_t value : tasks[i].predecessors.Slots()) {
            const auto record = static_cast<size_t>(value);
            // Slots must already hold record numbers, as SetImportedLinks leaves them. Empty slots
            // and numbers beyond the list are skipped, and a negative value, huge once converted,
            // fails the first test. Records count from 1 and links from 0, hence the subtraction.
            if (value >= 1 && record <= tasks.size()) {
                links.AddLink(record - 1);
            }
        }
    }
    const std::vector<std::string> cycles = DescribeCycles(links, [&tasks](size_t i) {
        return "task " + std::to_string(i + 1) + " '" + TrimBlanks(tasks[i].task.Description) + "'";
    });
    if (cycles.empty()) {
        return std::nullopt;
    }
    return LinkCyclesNotice(PathTextFromUtf8(path.string()), cycles);
}

void WriteTasksOnOwnRows(const std::vector<ImportedTask>& tasks) {
    SharedState& shared = Shared();
    WorkFiles& work = Work();
    shared.TaskCount = static_cast<int16_t>(tasks.size());
    for (size_t i = 0; i < tasks.size(); ++i) {
        const auto record = static_cast<int32_t>(i + 1);
        // One number addresses the task, label, note, predecessors and resources alike, so row i +
        // 1 shows task i + 1. Writing the default note replaces whatever that record held before.
        work.current.tasks.Write(record, tasks[i].task);
        LabelRecord label;
        label.level = 1;
        label.d1 = 1;
        label.label = tasks[i].task.Description.substr(0, 60);
        work.current.labels.Write(record, label);
        work.current.notes.Write(record, NoteRecord{});
        work.current.predecessors.Write(record, tasks[i].predecessors);
        work.current.resources.Write(record, tasks[i].resources);
    }
    // The row after the last task is counted without a label, within the rows a slot holds.
    const auto rows = static_cast<int16_t>(std::min<size_t>(tasks.size() + 1, shared.MaxRows));
    if (rows > static_cast<int16_t>(tasks.size())) {
        work.current.labels.Write(rows, LabelRecord{});
    }
    shared.LabelRowCount = rows;
}

void CommitImportedSubproject(int16_t mode, bool reposition, const std::function<void()>& write) {
    SharedState& shared = Shared();
    // Remembered now because the callback may change the shared state before the second ending
    // needs these two.
    const int16_t returnSubproject = shared.CurrentSubproject;
    const int16_t returnTask = shared.CurrentTask;
    StoreSubproject(shared.CurrentSubproject);
    // Must run before the callback, while LabelRowCount still counts the old rows. Otherwise an
    // import of 12 rows over 40 would leave old labels behind it.
    for (int16_t row = 1; row <= shared.LabelRowCount; ++row) {
        ClearLabelRow(row);
    }
    write();
    shared.ProjectChanged = -1;
    if (reposition) {
        // Works on the imported tasks, so it has to precede the ending that may load the earlier
        // subproject back.
        Upward().RepositionTasks(1);
    }
    if (mode == 0) {
        TakeAsWholeProject();
    } else {
        TakeAsLastSubproject(returnSubproject, returnTask);
    }
    // Comes last, when the count and list positions are final.
    BuildSubprojectOrderIndex();
}

// Copies the table together with its base and size, since the three describe one state. The keeper
// must be a named local that spans the whole reading; a temporary would restore at once.
WorkUnitTableKeeper::WorkUnitTableKeeper()
    : table_(Calendar().WorkUnitTable),
      base_(Calendar().WorkUnitTableBase),
      size_(Calendar().WorkUnitTableSize) {}

// Runs on every way out of the scope, early returns and successful readings included, so later
// code finds the earlier table and not the one the reading built.
WorkUnitTableKeeper::~WorkUnitTableKeeper() {
    Calendar().WorkUnitTable = table_;
    Calendar().WorkUnitTableBase = base_;
    Calendar().WorkUnitTableSize = size_;
}

}  // namespace kv
