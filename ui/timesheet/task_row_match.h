#pragma once
// Which resources-by-task rows stand for a task: a row of the summary outline names its
// subproject's list position and the task's number in front ("(2)3  Pour"), any other row only
// the description behind its outline number; a resource row of the task's own name is none.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "records/task_records.h"

namespace kv {

// Whether the row stands for the task of the subproject at the list position.
bool MatchTaskRow(std::string_view rowText, std::string_view description, int16_t listPosition,
                  const TaskRecord& task);

// A row's claim on tasks, read once: a named task, any task of its description, or none when
// the row ends before the blank after its task number.
struct RowClaim {
    enum class Kind { AnyTask, NamedTask, None };
    Kind kind = Kind::AnyTask;
    double listPosition = 0;
    double taskNumber = 0;
};

// The rows MatchTaskRow picks for a task, less those whose whole text is the task's description,
// found through the descriptions the rows carry rather than by matching every row.
class TaskRowIndex {
  public:
    // The rows' texts without surrounding blanks, kept by reference.
    explicit TaskRowIndex(const std::vector<std::string>& trimmedRows);
    // Appends the rows (from 0, ascending).
    void RowsOf(const TaskRecord& task, int16_t listPosition, std::vector<size_t>& rows) const;

  private:
    struct ClaimedRow {
        size_t row;
        RowClaim claim;
    };
    const std::vector<std::string>& trimmed_;
    std::unordered_map<std::string, std::vector<ClaimedRow>> rowsOf_;
};

}  // namespace kv
