#pragma once
// Outline numbers of the label rows and tasks in the three numbering styles (1 Numbers,
// 2 Outline, 3 Outline with Indenting), and the level changes of promote and demote.

#include <cstdint>
#include <string>
#include <vector>

#include "records/task_records.h"

namespace kv {

// Fills the outline part table from the used label rows of the current subproject; a level
// outside 1 to 5 counts as the nearest of them.
void ComputeOutlineParts();
// Writes the parts into every label row (nothing in style 1).
void RenumberLabelRows();

// The row's number in the current style; empty in style 1 and for level 0.
std::string FormatOutlineNumber(const LabelRecord& record);
// The number of the label row that holds the task.
std::string GetTaskRowOutlineNumber(int16_t task);
// The task's number: its ID in style 1, else its row's number and its place in the row.
std::string GetOutlineNumber(int16_t task);
// The same for a task of any subproject by its record in the all-subproject files.
std::string GetSlotTaskOutlineNumber(int32_t slot);
// The numbers GetSlotTaskOutlineNumber gives of tasks 1 to the subproject's task count
// (index 0 unused), in one pass over its tasks.
std::vector<std::string> GetSubprojectOutlineNumbers(int16_t subproject);
// The numbers GetOutlineNumber gives of tasks 1 to TaskCount of the current subproject (index 0
// unused), in one pass over its tasks.
std::vector<std::string> GetCurrentOutlineNumbers();
// The task's entry of those numbers; empty outside them, as GetOutlineNumber gives.
std::string OutlineNumberOf(const std::vector<std::string>& numbers, int16_t task);

enum class LevelChange { Promote = 0, Demote = 1 };
// Promotes or demotes the selected row with the rows that go with it; false when refused
// silently (nothing written).
bool ChangeRowLevel(LevelChange change);
// The same for the label row given (from 1).
bool ChangeLabelRowLevel(int16_t row, LevelChange change);

}  // namespace kv
