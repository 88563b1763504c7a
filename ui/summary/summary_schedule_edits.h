#pragma once
// The schedule line of the summary window typed into: each box's key-down hands its key to its
// commit, which on Enter passes the typed values through the main window's task field bar to
// the task setters (task 1 of a subproject without a detailed schedule) and refreshes the
// summary. Also the notices of a subproject with a detailed schedule.

#include <cstdint>

namespace kv {

// The task count of the selected subproject is not exactly 1.
bool SelectedHasDetailedSchedule();
// The notice of the duration, end-date and time boxes of such a subproject.
void ShowSummaryScheduleNotice();

void CommitSummaryDurationEdit(int16_t keyCode);
void CommitSummaryStartDateEdit(int16_t keyCode);
void CommitSummaryStartTimeEdit(int16_t keyCode);
void CommitSummaryEndDateEdit(int16_t keyCode);
void CommitSummaryEndTimeEdit(int16_t keyCode);

}  // namespace kv
