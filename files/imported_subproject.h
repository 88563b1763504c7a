#pragma once
// The last step every import of another program's file shares: the records it read written
// into the current set, then taken as the whole project (mode 0) or stored as a new last
// subproject while the subproject that was current stays current.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/import_notice.h"
#include "records/cost_records.h"
#include "records/task_records.h"

namespace kv {

// Checked by the callers before anything changes, so that a refused import changes nothing.
[[nodiscard]] bool RoomForAnotherSubproject();
inline constexpr const char* kNoRoomForSubproject =
    "The project already holds the most subprojects it can.";

// An opened file starts from its own resource and expenditure lists, never the old project's.
void ClearProjectLists();

struct ImportedTask {
    TaskRecord task;
    PredecessorRecord predecessors;
    TaskResourceRecord resources;
};

// The task ends where it starts, with no duration.
void EndAtStart(TaskRecord& task);

// An imported task's predecessors by slot as its file numbers them, 0 where a slot holds none.
using ImportedLinkNumbers = std::array<int32_t, PredecessorRecord::kSlots>;

// The task's predecessors become the records (from 1) that `recordOf` gives their numbers, in
// their order. A link to the task itself (its own record) or to no task the import took (record
// 0) is dropped and named in the notice on the task's line.
void SetImportedLinks(ImportedTask& task, int16_t record, const ImportedLinkNumbers& numbers,
                      size_t line, std::string_view recordKind,
                      const std::function<int16_t(int32_t)>& recordOf, ImportNotice& notice);

// What a project file could not hold of the task's start, and its end when it has one yet ("the
// task 'Dig' starts on 5/1/1975, before 1980, ..."); nothing when it holds them, so that a save
// and an open give back the dates imported.
std::optional<std::string> DateOutsideProjectFile(const TaskRecord& task, bool withEnd);

// The notice naming the links of the imported tasks that go round in a circle (the imports
// drop a task's links to itself, and name them); nothing when there are none.
std::optional<std::string> ImportedLinkCycles(const std::filesystem::path& path,
                                              const std::vector<ImportedTask>& tasks);

// Writes each task on its own planning row under a label row that repeats its description,
// with the row after the last counted without a label.
void WriteTasksOnOwnRows(const std::vector<ImportedTask>& tasks);

// Stores the current subproject, clears its label rows, lets `write` fill the current set and
// commits it in the mode; the planning view's automatic repositioning runs first when asked.
void CommitImportedSubproject(int16_t mode, bool reposition, const std::function<void()>& write);

// The calendar's table of working quarters, which reading durations and times rebuilds: put
// back when the reading ends, so that a file that fails changes nothing.
class WorkUnitTableKeeper {
  public:
    WorkUnitTableKeeper();
    ~WorkUnitTableKeeper();
    WorkUnitTableKeeper(const WorkUnitTableKeeper&) = delete;
    WorkUnitTableKeeper& operator=(const WorkUnitTableKeeper&) = delete;

  private:
    std::vector<int32_t> table_;
    double base_;
    int32_t size_;
};

}  // namespace kv
