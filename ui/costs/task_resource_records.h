#pragma once
// A task's resource record in the current subproject's work files, which the Task Costs dialog
// and the cost panel's task grids both read.

#include <cstdint>

#include "model/tasks/work_files.h"

namespace kv {

inline TaskResourceRecord ReadTaskResources(int16_t task) {
    return Work().current.resources.Read(task);
}

}  // namespace kv
