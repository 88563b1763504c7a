#pragma once
// Reading the all-subproject work files into a schedule network and writing a run's results
// back.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/schedule/schedule_network.h"
#include "model/schedule/schedule_state.h"

namespace kv {

// What a load reads besides the task and predecessor records.
enum class PercentComplete { Skip, Read };

// The tasks of subprojects 1 to SubprojectCount (at most 100) of the subproject table, each
// with at most 200 tasks, the table's names and the project start.
ScheduleNetwork LoadScheduleNetwork(PercentComplete percent);

// Percent complete of one task, for a run that computes only that task.
int16_t ReadPercentComplete(int32_t record);

// The fields of a task record that a run may change: all but the description, which no pass
// writes. Dates compare by their bits, as the file holds them: -0 is not 0.
struct TaskFields {
    std::array<uint64_t, 3> Dates{};
    std::array<int16_t, 12> Words{};
    static TaskFields Of(const TaskRecord& task);
    friend bool operator==(const TaskFields&, const TaskFields&) = default;
};

// The task and predecessor records of a network as the files held them when it was taken.
struct TakenRecords {
    RecordFileStamp TasksStamp;
    RecordFileStamp PredecessorsStamp;
    std::vector<TaskFields> Tasks;
    std::vector<PredecessorRecord> Links;
    // Taken from the network, which must hold what the files hold.
    static TakenRecords Of(const ScheduleNetwork& network);
};

// Writes every task and predecessor record of the network and the project start back. Given
// the records as they were taken, only those the run changed are written, while the files
// still carry the stamps they had then.
void StoreScheduleNetwork(const ScheduleNetwork& network, const TakenRecords* asTaken = nullptr);

struct TakenScheduleNetwork {
    ScheduleNetwork Network;
    // The network's links, when the last run kept them; kept for the next run.
    std::optional<LinkGraph> Links;
    TakenRecords AsTaken;
    // The resource file's when percent complete was taken.
    RecordFileStamp Resources;
};

// The network for a schedule run, with percent complete: the one the last run kept, when no
// count or name of the subproject table changed since, with the records of a task or
// predecessor file that changed since read again into it (the kept links go with changed
// predecessor records; of the task records, only those the file names as changed), and
// percent complete read again when the resource file changed; else read afresh. The project
// start is always read afresh.
TakenScheduleNetwork TakeScheduleNetwork();
// Stores the run's network and keeps it for the next run.
void StoreAndKeepScheduleNetwork(TakenScheduleNetwork taken);

}  // namespace kv
