#pragma once
// The Export menus' commands: the current subproject written to a file of another format,
// after the save dialog, behind the please-wait box, with the outcome in a message.

namespace kv {

void ExportCsv();
void ExportMsProjectCsv();
void ExportLpi();
void ExportMpx();

}  // namespace kv
