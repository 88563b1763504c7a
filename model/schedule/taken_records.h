#pragma once
// What the all-subproject files held when a schedule network was taken, so that storing the
// network writes only the records a run changed.

#include <vector>

#include "base/record_file.h"
#include "model/schedule/schedule_network.h"

namespace kv {

// The stamps of the files while a network held what they hold, with its predecessor records
// as they were then; its tasks note their own changes.
struct TakenRecords {
    RecordFileStamp TasksStamp;
    RecordFileStamp PredecessorsStamp;
    std::vector<PredecessorRecord> Links;
    // Taken from the network, which must hold what the files hold.
    static TakenRecords Of(const ScheduleNetwork& network);
    // The files' stamps now, for a network that holds what they hold.
    void TakeStamps();
};

}  // namespace kv
