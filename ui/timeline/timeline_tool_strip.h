#pragma once
// The timeline window's tool strip: the tool buttons, the percent-complete box and the
// Important marker, which change the current task themselves and reschedule, and the outline
// buttons over the grid.

#include <cstdint>
#include <optional>

#include "model/schedule/rescheduled_edits.h"

namespace kv {

class Control;

// PB1(index), 1 to 12; the print button 3 is bound to the printing folder's command.
void PressTimelineToolButton(int16_t index);
// Combo2 Click: the chosen entry becomes the current task's percent.
void ChooseTimelinePercent();
// Combo2 KeyUp: Enter stores the typed percent, Ctrl+S stores it and saves the project. A
// text that is no number is refused with a word.
void TypeTimelinePercent(int keyCode, int shift);
// Combo2 LostFocus, and the window left: a percent typed and not yet stored is stored into the
// cursor's task, which is still the task it was typed for, or refused with a word. Nothing
// while another change runs.
void StoreTimelinePercentEdit();
// The tool strip's Save, the menu's and Ctrl+S in the percent box: a percent typed is stored
// first, and a text that is no number keeps the save from being made, which its word says.
void SaveTimelineProject();
// The command is one of those saves, which store the percent box themselves.
bool IsTimelineSave(const Control* command);
// Combo2 GotFocus: the caret after the trimmed text, nothing selected.
void EnterTimelinePercentBox();
// Label2 Click: the current task's Important flag inverted, the project rescheduled; what that
// came to, nothing while a change runs or without a current task.
std::optional<ScheduleOutcome> ToggleTimelineImportant();
// Keeps the timeline window's place, shows the planning view and puts the main window at its
// own saved place.
void ShowPlanningFromTimelineButton();
// Command4(index): 0 promotes, 1 demotes the outline item of the current row.
void PressTimelineOutlineButton(int16_t index);

}  // namespace kv
