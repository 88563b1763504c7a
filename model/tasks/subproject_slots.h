#pragma once
// Moving a subproject between its slot in the all-subproject files and the current set.

#include <cstdint>

namespace kv {

// Makes subproject s's slot the content of the current set and sets TaskCount and
// LabelRowCount from its table entry; CurrentSubproject is the caller's to set.
void LoadSubproject(int16_t subproject);

// Writes TaskCount and LabelRowCount into entry s of the subproject table and copies the
// current set into slot s, whatever CurrentSubproject is. The usage factors are copied as they
// are: their readers recompute them (model/tasks/task_costs.h), so that a read or a save, which
// stores every subproject, does not.
void StoreSubproject(int16_t subproject);

// The subproject and task the summary view starts on: the subproject it remembered where the
// current one is gone (loaded), the first where none is, and the first task where none is
// current.
void SettleOnSummarySubproject();

}  // namespace kv
