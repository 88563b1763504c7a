#pragma once
// One task with all its parts, as copying and pasting carry it.

#include "records/cost_records.h"
#include "records/task_records.h"

namespace kv {

struct TaskBundle {
    TaskRecord Task;
    NoteRecord Note;
    PredecessorRecord Predecessors;
    TaskResourceRecord Resources;
    friend bool operator==(const TaskBundle&, const TaskBundle&) = default;
};

}  // namespace kv
