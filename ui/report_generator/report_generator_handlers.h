#pragma once
// What ui/report_generator gives a run: the behaviour of the report generator window and
// its format dialog. The program binds the opener of the main and timeline windows.

namespace kv {

// Once a run, before the windows load.
void InstallReportGeneratorHandlers();

}  // namespace kv
