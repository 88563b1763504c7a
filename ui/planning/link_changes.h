#pragma once
// Adding and deleting predecessor links: by dragging between two tasks of the current
// subproject, and by the link manager's commands across subprojects. A change that would
// close a dependency cycle is undone in both copies of the predecessor records.

#include <cstdint>
#include <optional>

#include "model/schedule/rescheduled_edits.h"

namespace kv {

// Makes `predecessor` a predecessor of `task` (both of the current subproject), reschedules
// and redraws; `task` becomes the current task. The caller holds the busy flag. Nothing when
// the task already had that predecessor, which changes and reschedules nothing.
std::optional<ScheduleOutcome> AddPredecessor(int16_t predecessor, int16_t task);

// The link manager's "Make Predecessor", "Make Successor" and "Delete", and the buttons that
// run them; the buttons are wired once a run.
void AddPredecessorLink();
void AddSuccessorLink();
void DeleteLink();
void InstallLinkManagerButtons();

// Stores, reschedules and redraws after a change made in the link manager; only the pointer
// and the project-changed flag while another change holds the busy flag.
void RefreshAfterLinkChange();

}  // namespace kv
