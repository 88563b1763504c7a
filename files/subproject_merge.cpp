/*
 * Folds all subprojects into the first by copying their records behind its own in the work files.
 * The limits are checked before any record moves; then subproject 1 is loaded, its interlocks are
 * renumbered, and the others are appended in number order. The shared task and row counts serve as
 * the running end of the merged data, so each append depends on the one before. One table of task
 * offsets, built before the counts change, turns interlocks into plain task numbers.
 */
#include "files/subproject_merge.h"

#include <cstdint>
#include <vector>

#include "app/shared_state.h"
#include "files/files_state.h"
#include "model/schedule/schedule_state.h"
#include "model/tasks/predecessor_value.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"

namespace kv {

namespace {

constexpr const char* kMergedName = "merged01";

// offsets[s]: the tasks of the subprojects before s, the offset of s's tasks once merged.
std::vector<int32_t> MergedTaskOffsets() {
    // With 5, 3 and 4 tasks in subprojects 1 to 3, offsets[1] is 0, offsets[2] is 5, offsets[3] is
    // 8 and offsets[4] is 12. Entry 0 of the table is not counted.
    const SharedState& shared = Shared();
    std::vector<int32_t> offsets(shared.SubprojectTable.size() + 1, 0);
    for (size_t s = 1; s < shared.SubprojectTable.size(); ++s) {
        offsets[s + 1] = offsets[s] + shared.SubprojectTable[s].NTasks;
    }
    return offsets;
}

// An interlock names a subproject and a task within it; the result is an ordinary link. With the
// offsets 0, 5 and 8, task 2 of subproject 3 becomes 10. A subproject number beyond the table
// takes the last offset, which avoids reading past the end.
int16_t MergedInterlock(int16_t value, const std::vector<int32_t>& offsets) {
    const PredecessorTarget target = DecodePredecessor(value);
    const auto subproject = static_cast<size_t>(target.subproject);
    const int32_t before = subproject < offsets.size() ? offsets[subproject] : offsets.back();
    return static_cast<int16_t>(target.task + before);
}

// Only interlocks change here: subproject 1's tasks keep their numbers, so its ordinary links are
// already right.
void RenumberSubprojectOneInterlocks(int16_t tasks, const std::vector<int32_t>& offsets) {
    RecordStore<PredecessorRecord>& predecessors = Work().all.predecessors;
    for (int16_t i = 1; i <= tasks; ++i) {
        PredecessorRecord record = predecessors.Read(i);
        for (int16_t& value : record.Slots()) {
            if (IsInterlock(value)) {
                value = MergedInterlock(value, offsets);
            }
        }
        predecessors.Write(i, record);
    }
}

// Appends subproject c after the tasks and rows already in subproject 1's slot.
void AppendSubproject(int16_t c, const std::vector<int32_t>& offsets) {
    SharedState& shared = Shared();
    WorkFileSet& all = Work().all;
    // Both starting counts stay fixed through the loops and are raised only at the end, so every
    // record of this subproject is shifted by the same amount.
    const SubprojectEntry entry = shared.SubprojectTable[static_cast<size_t>(c)];
    const int16_t tasksBefore = shared.TaskCount;
    const int16_t rowsBefore = shared.LabelRowCount;
    for (int16_t j = 1; j <= entry.NTasks; ++j) {
        const int32_t from = SlotRecordNumber(c, j);
        const int32_t to = tasksBefore + j;
        TaskRecord task = all.tasks.Read(from);
        task.Row = static_cast<int16_t>(task.Row + rowsBefore);
        all.tasks.Write(to, task);
        PredecessorRecord links = all.predecessors.Read(from);
        for (int16_t& word : links.Slots()) {
            // The two cases must exclude each other, since a converted interlock already holds a
            // merged number and would otherwise be shifted twice. An ordinary link to task 2 after
            // 8 earlier tasks becomes 10, and an empty 0 stays 0.
            if (IsInterlock(word)) {
                word = MergedInterlock(word, offsets);
            } else if (word > 0) {
                word = static_cast<int16_t>(word + tasksBefore);
            }
        }
        all.predecessors.Write(to, links);
        // Resources and notes are copied as raw bytes because nothing in them is renumbered here;
        // they follow their task by record number.
        all.resources.WriteBytes(to, all.resources.ReadBytes(from));
        all.notes.WriteBytes(to, all.notes.ReadBytes(from));
    }
    for (int16_t f = 1; f <= entry.NRows; ++f) {
        all.labels.WriteBytes(rowsBefore + f, all.labels.ReadBytes(SlotRecordNumber(c, f)));
    }
    shared.TaskCount = static_cast<int16_t>(tasksBefore + entry.NTasks);
    shared.LabelRowCount = static_cast<int16_t>(rowsBefore + entry.NRows);
}

}  // namespace

MergeOutcome MergeSubprojectRecords() {
    SharedState& shared = Shared();
    if (shared.SubprojectCount <= 1) {
        return MergeOutcome::NothingToMerge;
    }
    StoreSubproject(shared.CurrentSubproject);
    // Summed in 32 bits, so that a total too large for the 16-bit counts is refused by the limits
    // below instead of wrapping round.
    int32_t tasks = 0;
    int32_t rows = 0;
    for (int16_t s = 1; s <= shared.SubprojectCount; ++s) {
        tasks += shared.SubprojectTable[static_cast<size_t>(s)].NTasks;
        rows += shared.SubprojectTable[static_cast<size_t>(s)].NRows;
    }
    if (tasks > shared.MaxTasks) {
        return MergeOutcome::TooManyTasks;
    }
    if (rows > shared.MaxRows) {
        return MergeOutcome::TooManyRows;
    }

    // Makes the shared counts those of subproject 1, whichever was current before. The first
    // append takes them as its starting point.
    shared.CurrentSubproject = 1;
    LoadSubproject(1);
    const std::vector<int32_t> offsets = MergedTaskOffsets();
    RenumberSubprojectOneInterlocks(shared.TaskCount, offsets);
    for (int16_t c = 2; c <= shared.SubprojectCount; ++c) {
        AppendSubproject(c, offsets);
    }

    shared.ProjectName = kMergedName;
    shared.ProjectFile.Name = kMergedName;
    shared.ProjectChanged = -1;
    // A name the program made up: the first save asks where to write the project.
    Files().ProjectFileUnconfirmed = -1;
    // The table entry must carry the merged totals before subproject 1 is loaded again, so that
    // the reload covers the appended tasks and rows too.
    shared.SubprojectTable[1].NTasks = shared.TaskCount;
    shared.SubprojectTable[1].NRows = shared.LabelRowCount;
    shared.CurrentSubproject = 1;
    LoadSubproject(1);
    shared.SubprojectCount = 1;
    shared.FirstVisibleColumn = 0;
    shared.FirstVisibleRow = 0;
    Schedule().ScheduleOrderTaskCount = 0;
    return MergeOutcome::Merged;
}

}  // namespace kv
