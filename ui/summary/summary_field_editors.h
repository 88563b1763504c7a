#pragma once
// The editors of the selected subproject in the summary window: the shared field names, the
// field values, the comments, the schedule boxes' mouse, the percent complete and the
// Important mark.

#include <cstdint>

namespace kv {

// A click on a field name: the four names become editable, the focus in the clicked one.
void StartFieldNameEditing(int index);
// A key released in a name's editor; Enter and Tab end the editing and go to the row's value.
void HandleFieldNameKey(int index, int keyCode);
// The names take their editors' texts and the editors hide; also when an editor loses the
// focus and when a value box is clicked.
void EndFieldNameEditing();

void EnterFieldValue(int index);
// The value stored; Enter goes to the next value box, the fourth wrapping to the first.
void HandleFieldValueKey(int index, int keyCode);
// The comments stored; a change marks the project changed.
void HandleCommentsKey();

// A mouse press in a schedule box: its picker, or a notice why the value is not set here.
void PressSummaryStartDate();
void PressSummaryEndDate();
void PressSummaryStartTime();
void PressSummaryEndTime();
void PressSummaryDuration();

// The percent box: a choice from its list, the focus, a typed number with Enter.
void ChooseSummaryPercent();
void EnterSummaryPercentBox();
void CommitSummaryPercentKey(int keyCode);
// A key in the percent box's caption moves on to the box.
void LeavePercentCaption();

// Task 1's Important flag toggled with the subproject's record.
void ToggleSummaryImportant();

}  // namespace kv
