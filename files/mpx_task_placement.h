#pragma once
// An MPX task record placed in a calendar: its duration read in that calendar's
// standard day, its start and finish put on its working time, and its predecessors read as the
// file's task IDs.

#include <string>
#include <vector>

#include "base/result.h"
#include "files/import_notice.h"
#include "files/imported_subproject.h"
#include "files/mpx_records.h"
#include "files/mpx_settings.h"
#include "model/calendar/calendar_state.h"

namespace kv {

// Fills `task`, which the caller holds where it keeps it, as a task's record of its resources
// is large. Gives the file's IDs of the task's predecessors by slot (0 where none), which become
// records once every task is placed. What the record gives that the task holds in a changed
// form goes into the notice, and the links kept without their type or lag into `droppedLinks`;
// the error is the text for the user.
Result<ImportedLinkNumbers> PlaceMpxTask(WorkingCalendar& calendar, const MpxTaskLine& record,
                                         const MpxSettings& settings, int currentYear,
                                         ImportNotice& notice,
                                         std::vector<std::string>& droppedLinks,
                                         ImportedTask& task);

}  // namespace kv
