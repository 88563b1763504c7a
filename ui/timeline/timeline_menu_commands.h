#pragma once
// The timeline window's own menu commands: leaving it for another view, the options it
// mirrors on the main (and summary) window, which the rest of the program reads there, and
// the help items. Each option writes the settings file.

#include <cstdint>
#include <functional>
#include <optional>

#include "app/settings_file.h"
#include "model/schedule/rescheduled_edits.h"

namespace kv {

class MenuItem;

void ExitTimelineWindow();
// The timeline window hidden for the summary view, which showSummary shows.
void ReturnFromTimelineToSummary(const std::function<void()>& showSummary);
// Keeps the grid's column widths of the mode left, then shows the mode.
void SwitchTimelineMode(void (*setMode)());
void ShowPlanningFromTimeline();
void ShowPertFromTimeline();
// The working calendar over the disabled timeline and main windows.
void OpenWorkingCalendarFromTimeline();
void NewProjectFromTimeline();
void SaveProjectFromTimeline();

// Reschedules the whole project with the marking and gives what that came to; nothing while a
// change runs.
std::optional<ScheduleOutcome> ChooseTimelineCriticalPath(CriticalPathMarking marking);
// Refused while any task of any subproject is ALAP; the row's duration is applied again
// either way.
void ToggleTimelineLevelling();
void ToggleTimelineFileInUse();
// A bar-text or completion option: the main window's item and its timeline copy take the
// main item's opposite; the chart is redrawn.
void ToggleTimelineChartOption(MenuItem& mainItem, MenuItem& timelineItem);
void ToggleTimelineOutlineRows();
// The current row's duration cell applied again through the cell editor.
void ReapplyCurrentRowDuration();

void ShowTimelineHelpContents();
void OpenRecoveryFromTimeline();
void ShowAboutFromTimeline();

}  // namespace kv
