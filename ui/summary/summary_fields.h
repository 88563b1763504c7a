#pragma once
// The summary window's fields and the summary records: the window's title, field names,
// values and comments stored into the records, and a row title typed in the summary's
// time-line stored as its subproject's title.

namespace kv {

// Empty field names become ":", the fields go into the records and the settings are saved.
void StoreSummaryFields();

// The fields go into the records and the current subproject into its slot.
void CommitSummaryEdits();

// The description typed for the selected row of the summary's time-line becomes the title of
// the subproject listed there; the schedules are rolled up again and the row's title editor
// shows the row anew.
void StoreSummaryRowTitle();

}  // namespace kv
