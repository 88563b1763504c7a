#pragma once
// The scheduling engine's own variables, reached through Schedule() once a Program (or a
// test's scope) has installed them.

#include <cstdint>
#include <optional>
#include <vector>

#include "base/record_file.h"
#include "model/calendar/day_units_key.h"
#include "model/schedule/link_graph.h"
#include "model/schedule/schedule_network.h"
#include "model/schedule/taken_records.h"
#include "model/schedule/task_dates.h"
#include "model/tasks/schedule_backup.h"

namespace kv {

// One task of the visiting order of the schedule pass.
struct ScheduleOrderEntry {
    int16_t Subproject = 0;
    int16_t Task = 0;
    friend bool operator==(const ScheduleOrderEntry&, const ScheduleOrderEntry&) = default;
};

// The network a run stored, kept so that the next run reads only the records of a file that
// changed since: it holds what the all-subproject task and predecessor files hold, and the
// percent complete the resource file holds, while they carry these stamps.
struct HeldScheduleNetwork {
    ScheduleNetwork Network;
    // The network's task and predecessor records, with the stamps of the files that hold them.
    TakenRecords Records;
    RecordFileStamp Resources;
    // The network's links, when the run that stored it kept them.
    std::optional<LinkGraph> Links;
};

// Room for every task of the largest project: MaxTasks x MaxSubprojects, entries from 1.
inline constexpr int32_t kScheduleOrderEntries = 200 * 100;

struct ScheduleState {
    // The order in which the schedule pass visits the tasks: after a run that computed every
    // task, the order in which they got their dates. Entry 1 with task 0, or a task count
    // other than the project's, makes the next run build it afresh; other subsystems set one
    // of the two when they change the set of tasks.
    std::vector<ScheduleOrderEntry> ScheduleOrder =
        std::vector<ScheduleOrderEntry>(kScheduleOrderEntries + 1);
    int16_t ScheduleOrderTaskCount = 0;

    // -1 while resource levelling is on: the schedule passes then read the levelling slot as
    // a sixth predecessor and Reschedule levels.
    int16_t LevellingEnabled = 0;

    // The latest end over all tasks, the reference end of the ALAP pass.
    double ProjectLatestEnd = 0;
    int16_t ProjectLatestEndUnit = 0;

    // The end of each task a run worked out, by record: kept from run to run so that no run
    // clears it, as a run reads only the ends it wrote.
    std::vector<FollowEnd> RunEnds;

    std::optional<HeldScheduleNetwork> HeldNetwork;
    // What the backup before the last run left, so that the next copies only what changed.
    std::optional<TaskBackupMark> LastTaskBackup;

    // The dates tasks got in earlier runs, kept from run to run while the calendar is the one
    // they were worked out over: a run after a small edit works out again only the tasks
    // whose dates follow from something else.
    TaskDatesMemo KeptDates;
    std::optional<DayUnitsKey> KeptDatesCalendar;

    void reset() { *this = ScheduleState{}; }
};

// The installed state; only valid while a Program (or a test's scope) has installed one.
ScheduleState& Schedule();

// Installs a state for as long as it lives and puts the previous one back at its end.
class ScheduleStateScope {
  public:
    explicit ScheduleStateScope(ScheduleState& state);
    ~ScheduleStateScope();
    ScheduleStateScope(const ScheduleStateScope&) = delete;
    ScheduleStateScope& operator=(const ScheduleStateScope&) = delete;

  private:
    ScheduleState* previous_;
};

}  // namespace kv
