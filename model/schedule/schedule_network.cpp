/*
 * Sizes the in-memory network and keeps its notes of changed tasks. A pass notes a task before
 * altering it, the store compares those notes with the final fields, and forgetting them starts
 * the next round.
 */
#include "model/schedule/schedule_network.h"

#include <algorithm>
#include <bit>

namespace kv {

ScheduleNetwork ScheduleNetwork::WithCounts(const std::vector<int16_t>& taskCountsFromOne) {
    ScheduleNetwork network;
    network.SubprojectCount = static_cast<int32_t>(taskCountsFromOne.size()) - 1;
    network.TaskCounts = taskCountsFromOne;
    network.SubprojectNames.assign(taskCountsFromOne.size(), std::string(20, ' '));
    // Index 0 is filler in both the counts and the records: 4 counts mean 3 subprojects, 600
    // records and arrays of 601.
    size_t records = static_cast<size_t>(network.RecordCount()) + 1;
    network.Tasks.resize(records);
    network.Links.resize(records);
    network.PercentComplete.resize(records);
    return network;
}

int32_t ScheduleNetwork::TotalTasks() const {
    int32_t total = 0;
    for (int32_t s = 1; s <= SubprojectCount; ++s) {
        total += TaskCounts[s];
    }
    return total;
}

bool ScheduleNetwork::IsTask(int32_t record) const {
    if (record < 1 || record > RecordCount()) {
        return false;
    }
    int32_t s = SubprojectOf(record);
    // Record 405 lies in subproject 3 as task 405 - 400 = 5, and is a task when that subproject
    // has at least 5.
    return record - (s - 1) * 200 <= TaskCounts[s];
}

TaskRunFields TaskRunFields::Of(const TaskRecord& task) {
    auto bits = [](double value) { return std::bit_cast<uint64_t>(value); };
    return {
        {bits(task.Start), bits(task.End), bits(task.ProgressDate)},
        {task.ID, task.Row, task.Col, task.StartUnit, task.EndUnit, task.ProgressUnit,
         task.Duration, task.DurationUnits, task.Critical, task.Important, task.Asap, task.Late}};
}

void ScheduleNetwork::NoteTaskChange(int32_t record) {
    const auto index = static_cast<size_t>(record);
    if (taskChangeNoted_.size() <= index) {
        taskChangeNoted_.resize(std::max(index + 1, Tasks.size()));
    }
    // Only the first note copies the fields; a later one would record a half-changed task as the
    // state before.
    if (!taskChangeNoted_[index]) {
        taskChangeNoted_[index] = true;
        ChangedTasks.push_back({record, TaskRunFields::Of(Tasks[index])});
    }
}

void ScheduleNetwork::ForgetTaskChanges() {
    for (const ChangedTask& changed : ChangedTasks) {
        // Clears just the flags that were set, which spares a sweep over every record.
        taskChangeNoted_[static_cast<size_t>(changed.Record)] = false;
    }
    ChangedTasks.clear();
}

std::string ScheduleNetwork::SubprojectName(int32_t subproject) const {
    if (subproject < 1 || subproject >= static_cast<int32_t>(SubprojectNames.size())) {
        return std::string(20, ' ');
    }
    return SubprojectNames[subproject];
}

}  // namespace kv
