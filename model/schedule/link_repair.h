#pragma once
// The link repair's two scans over the all-subproject predecessor records. Both visit task 1
// to the task count of subprojects 1 to SubprojectCount, in that order, with the counts as
// they stand when the scan starts, and call beforeTask before each task (the window shows its
// progress and lets events run there). Only slots 1 to 5 of a record change; the levelling
// slot and the mark word are written back as read.

#include <cstdint>
#include <functional>
#include <optional>

namespace kv {

struct LinkCulprit {
    int16_t subproject = 0;
    int16_t task = 0;
};

// Tasks a scan visits: the task counts of subprojects 1 to SubprojectCount added up.
int16_t CountRepairTasks();

// Tries each task in turn with its predecessors emptied and the project rescheduled; the first
// task whose trial schedules is the culprit and its predecessors stay deleted. Every other
// tried task gets its record back exactly as read, so a search that finds nothing changes no
// predecessor. A trial that would still hold a dependency cycle cannot schedule and is judged
// without running the pass.
std::optional<LinkCulprit> FindLinkCulprit(const std::function<void()>& beforeTask);

// Empties slots 1 to 5 of every task, interlocks included, without scheduling; true when a
// slot held a value.
bool DeleteAllLinks(const std::function<void()>& beforeTask);

}  // namespace kv
