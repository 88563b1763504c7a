#pragma once
// Moving between the summary window and the detail views: the summary brought to the front in
// place of the main window, left for the selected subproject's planning view or timeline
// window, or left for the main window's time-line of the whole project, one row per subproject.

#include <cstdint>

namespace kv {

class Form;

// A window shown normal or maximized as the open-maximized preference says.
void ApplyMaximizePreference(Form& form);

void ShowSummaryView();

// planningVisible -1 shows the main window's planning view; 0 keeps the main window hidden
// and opens the timeline window. The caller has committed the summary edits.
void LeaveSummaryForDetail(int16_t planningVisible);

// The roll-up subproject in the main window's time-line at the scale its menu marks (Month
// when none is marked). The caller has committed the summary edits and set the row mode.
void SwitchToTimeline();

// Back from the summary's time-line (the main window's TOP button): the subproject selected
// before is current and loaded again and the summary shows.
void ReturnToSummaryView();

// The cost dialog of the only task of the selected subproject; a notice for any other count.
void EditSingleTaskCosts();

}  // namespace kv
