#pragma once
// The all-subproject records a schedule run works on, held in memory for the run: the task
// and predecessor records and percent complete of every task, by all-subproject record number
// (task t of subproject s is record (s - 1) x 200 + t), with the subproject table's counts and
// names and the project start.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "records/task_records.h"

namespace kv {

// The fields of a task record that a run may change: all but the description, which no pass
// writes. Dates compare by their bits, as the file holds them: -0 is not 0.
struct TaskRunFields {
    std::array<uint64_t, 3> Dates{};
    std::array<int16_t, 12> Words{};
    static TaskRunFields Of(const TaskRecord& task);
    friend bool operator==(const TaskRunFields&, const TaskRunFields&) = default;
};

// A task a pass changed, with its fields before the first change.
struct ChangedTask {
    int32_t Record = 0;
    TaskRunFields Before;
};

// What a predecessor value of a task names.
struct PredecessorLink {
    // The all-subproject record of the predecessor; 0 when the value names no task.
    int32_t record = 0;
    // The subproject the value points into: the task's own for a value up to 200.
    int32_t subproject = 0;
};

struct ScheduleNetwork {
    int32_t SubprojectCount = 0;
    std::vector<int16_t> TaskCounts;           // 1..SubprojectCount, each 0..200
    std::vector<std::string> SubprojectNames;  // the subproject table's names, from 1
    std::vector<TaskRecord> Tasks;             // from 1; index 0 unused
    std::vector<PredecessorRecord> Links;
    std::vector<int16_t> PercentComplete;
    double ProjectStartDate = 0;
    // The tasks passes changed since the network was taken or stored, each once: storing the
    // network writes those that still differ from before.
    std::vector<ChangedTask> ChangedTasks;

    // An empty network of that many subprojects with these task counts (index from 1).
    static ScheduleNetwork WithCounts(const std::vector<int16_t>& taskCountsFromOne);

    int32_t RecordCount() const { return SubprojectCount * 200; }
    int32_t TotalTasks() const;
    // Whether the record holds a task: within its subproject's task count.
    bool IsTask(int32_t record) const;
    static int32_t SubprojectOf(int32_t record) { return (record - 1) / 200 + 1; }

    // Decodes predecessor value v of a task of subproject s. A value up to 200 is a task of
    // s, a larger one task v - 200 x p of subproject p = floor((v - 1) / 200). It names a task
    // only when that task exists: a value beyond its subproject's count, into a subproject
    // beyond the project, or below 0 names none. Inline: a run decodes every link.
    PredecessorLink Decode(int32_t subproject, int32_t value) const {
        if (value <= 200) {
            bool names = value >= 1 && value <= TaskCounts[subproject];
            return {names ? (subproject - 1) * 200 + value : 0, subproject};
        }
        int32_t p = (value - 1) / 200;
        int32_t t = value - 200 * p;
        bool names = p <= SubprojectCount && t <= TaskCounts[p];
        return {names ? value - 200 : 0, p};
    }

    // Every pass calls this before it changes a field of a task record.
    void NoteTaskChange(int32_t record);
    void ForgetTaskChanges();

    // The subproject table's name of s, or blanks beyond the table.
    std::string SubprojectName(int32_t subproject) const;

    // Calls visit(record) for task 1 to the task count of every subproject, in that order.
    template <class Visit>
    void ForEachTask(Visit visit) const {
        for (int32_t s = 1; s <= SubprojectCount; ++s) {
            for (int32_t t = 1; t <= TaskCounts[s]; ++t) {
                visit((s - 1) * 200 + t);
            }
        }
    }

  private:
    std::vector<bool> taskChangeNoted_;
};

// The predecessor slots the passes read: 6 (the levelling slot too) while levelling is on.
inline int PredecessorSlotsRead(int16_t levellingEnabled) {
    return levellingEnabled == -1 ? PredecessorRecord::kLevellingSlot : PredecessorRecord::kSlots;
}

}  // namespace kv
