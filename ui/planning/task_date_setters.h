#pragma once
// The setters that apply the start and end boxes of the task field bar to the current task,
// and the commit steps of those boxes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/schedule/rescheduled_edits.h"

namespace kv {

// A typed date in the short date form after the year window: a year after 2050 loses a
// century, then a year before 1980 gains one. Nothing for a text that is no date.
std::optional<double> ReadTypedDate(std::string_view text);

// Applies Text6 and Text3 as the current task's start, reschedules and redraws the charts.
// Nothing when it refused the boxes (its message shown, the stored task shown again). The
// summary's start-hours edit computes the task's dates alone, which always computes.
std::optional<ScheduleOutcome> SetTaskStartDate();
// The refusal the end setter showed; empty when it accepted the end, and when the end box held
// no date (that message closes no picker).
using EndDateError = std::string;

// Applies Text7 and Text8 as the current task's end and derives its duration into the record
// and Text5; nothing is rescheduled.
EndDateError SetTaskEndDate();

void CommitStartDateEdit(int16_t keyCode);
void CommitStartTimeEdit(int16_t keyCode);
// boxLetter "d" for the end date box, "h" for the end time box.
void CommitEndEdit(int16_t keyCode, std::string_view boxLetter);

}  // namespace kv
