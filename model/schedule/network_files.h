#pragma once
// Reading the all-subproject work files into a schedule network and writing a run's results
// back.

#include <cstdint>
#include <optional>

#include "model/schedule/schedule_network.h"
#include "model/schedule/schedule_state.h"
#include "model/schedule/taken_records.h"

namespace kv {

// What a load reads besides the task and predecessor records.
enum class PercentComplete { Skip, Read };

// The tasks of subprojects 1 to SubprojectCount (at most 100) of the subproject table, each
// with at most 200 tasks, the table's names and the project start.
ScheduleNetwork LoadScheduleNetwork(PercentComplete percent);

// Percent complete of one task, for a run that computes only that task.
int16_t ReadPercentComplete(int32_t record);

// Writes every task and predecessor record of the network and the project start back, and
// forgets the network's notes of changed tasks. Given the records as they were taken, while
// the files still carry the stamps they had then, only the task records noted as changed and
// the predecessor records the run changed are written; the records become those stored,
// under the files' stamps after.
void StoreScheduleNetwork(ScheduleNetwork& network, TakenRecords* asTaken = nullptr);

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
