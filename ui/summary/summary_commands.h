#pragma once
// The commands of the summary window's menus and toolbar that are its own: the edits stored
// before a command leaves the window, the time-lines and the cost panel opened from it, its
// copies of the options (marked on the windows each option names), and the summary of the
// selected subproject filed or printed.

#include <cstdint>

#include "app/row_mode.h"
#include "app/settings_file.h"

namespace kv {

// The window's edits stored and the summary named as the caller of what follows.
void CommitFromSummary();

void SaveProjectAsFromSummary();

// The whole project as one row per subproject in the main window's time-line, in the row
// mode given.
void ShowSummaryTimeline(RowMode mode);
// The toolbar's "timeline": the row mode unchanged, the main window captioned by the project.
void ShowSummaryTimelineKeepingMode();
// The selected subproject in the timeline window with its cost panel on a tab: 0 the task's
// costs, 2 the project's resources.
void OpenSummaryCostPanel(int16_t tab);

// The working calendar for the whole project, the summary window disabled until it closes.
void OpenCalendarFromSummary();

void ToggleSummaryLevelling();
void ChooseSummaryCurrency(CurrencyChoice choice);
void ChooseSummaryCurrencyPosition(bool before);
void SelectSummaryCurrencyCharacter();

// The selected subproject's title, comments and dates written to "summary.txt" in the program
// folder, or printed in portrait.
void FileCurrentSummary();
void PrintCurrentSummary();

}  // namespace kv
