#pragma once
// Task records of the open project edited in place, for the chart tests of both windows.

#include <cstdint>
#include <functional>

#include "model/tasks/task_setters.h"
#include "model/tasks/work_files.h"
#include "records/task_records.h"

namespace kv::test {

template <class ProjectTest>
class TaskEditingTest : public ProjectTest {
  protected:
    void EditTask(int16_t task, const std::function<void(TaskRecord&)>& edit) {
        TaskRecord record = this->work_.current.tasks.Read(task);
        edit(record);
        this->work_.current.tasks.Write(task, record);
    }
};

}  // namespace kv::test
