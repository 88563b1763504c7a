#pragma once
// The report line store as the window opens, fills and closes it: a store that cannot be
// opened or written is named in one message, and the window goes on without it.

namespace kv {

// Opens the store in the program folder unless it is open; false after the message.
bool OpenReportStore();
// Puts the last build on disk; false after the message.
bool FlushReportStore();
void CloseReportStore();

}  // namespace kv
