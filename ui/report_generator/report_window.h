#pragma once
// The report generator window: its opening from the summary, main and timeline windows, its
// Load, and Done, which keeps the option boxes for the next opening in the same run.

namespace kv {

// Shows the window afresh with its styles, builds the chosen report and shows it.
void OpenReportGenerator();
// The Report Generator command of the main and timeline windows: the window that opened it
// is disabled until Done. Opened from the summary's time-line, the reports run on the
// subproject of the row's list position, loaded first; Done loads the one before again.
void OpenReportGeneratorFromDetail();

void InstallReportWindowHandlers();

}  // namespace kv
