#pragma once
// The task and predecessor records of a schedule network as the all-subproject files hold
// them, so that storing the network writes only the records a run changed.

#include <array>
#include <cstdint>
#include <vector>

#include "base/record_file.h"
#include "model/schedule/schedule_network.h"

namespace kv {

// The fields of a task record that a run may change: all but the description, which no pass
// writes. Dates compare by their bits, as the file holds them: -0 is not 0.
struct TaskRunFields {
    std::array<uint64_t, 3> Dates{};
    std::array<int16_t, 12> Words{};
    static TaskRunFields Of(const TaskRecord& task);
    friend bool operator==(const TaskRunFields&, const TaskRunFields&) = default;
};

// The task and predecessor records of a network as the files held them while they carried
// these stamps.
struct TakenRecords {
    RecordFileStamp TasksStamp;
    RecordFileStamp PredecessorsStamp;
    std::vector<TaskRunFields> Tasks;
    std::vector<PredecessorRecord> Links;
    // Taken from the network, which must hold what the files hold.
    static TakenRecords Of(const ScheduleNetwork& network);
    // The files' stamps now, for a network that holds what they hold.
    void TakeStamps();
};

}  // namespace kv
