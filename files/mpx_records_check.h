#pragma once
// The records of an MPX file checked and placed, in the file's order: the resource records put
// in the lists, the assignments found among them, the week the user agreed to checked and made
// the calendar the tasks are placed in, and the tasks linked by the file's IDs.

#include <vector>

#include "app/shared_state.h"
#include "base/result.h"
#include "files/import_notice.h"
#include "files/imported_subproject.h"
#include "files/mpx_records.h"
#include "model/calendar/calendar_state.h"

namespace kv {

// The program's shared variables and calendar as the import would leave them. The records are
// placed with them installed, since the working-time functions read the installed calendar and
// standard day; the program's own change only when the import commits them.
struct MpxScratchState {
    SharedState shared;
    CalendarState calendar;
};

struct MpxCheckedImport {
    std::vector<ImportedTask> tasks;
    // The scratch state's week replaces the calendar's.
    bool weekApplied = false;
    ImportNotice notice;
};

// The lists start empty when they are replaced. The error is the text for the user of the
// first failure in the file's order.
Result<MpxCheckedImport> CheckMpxRecords(MpxRecords records, bool replaceLists,
                                         MpxScratchState& scratch);

}  // namespace kv
