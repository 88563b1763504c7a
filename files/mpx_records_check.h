#pragma once
// The records of an MPX file checked and placed, in the file's order: the resource records put
// in the lists, the assignments found among them, the week the user agreed to checked and made
// the calendar the tasks are placed in, and the tasks linked by the file's IDs.

#include <optional>
#include <vector>

#include "base/result.h"
#include "files/cost_item_lists.h"
#include "files/import_notice.h"
#include "files/imported_subproject.h"
#include "files/mpx_records.h"
#include "model/calendar/calendar_state.h"

namespace kv {

// All an import changes of the project beside its tasks: the lists and, when the file's week
// replaces the calendar's, the week.
struct MpxCheckedImport {
    std::vector<ImportedTask> tasks;
    CostItemLists lists;
    std::optional<CalendarWeek> week;
    ImportNotice notice;
};

// The resource records go after the entries of `lists` (none when the import replaces the
// project's). The tasks are placed in a copy of `calendar`, which takes the file's week from
// where the user agreed to it; the program's own state is only read. The error is the text for
// the user of the first failure in the file's order.
Result<MpxCheckedImport> CheckMpxRecords(MpxRecords records, CostItemLists lists,
                                         const WorkingCalendar& calendar);

}  // namespace kv
