#pragma once
// The cell editor Text1 laid over the timeline grid's description or duration cell, and the
// cells that other windows read and write through the grid's current row.

#include <cstdint>
#include <optional>
#include <string>

namespace kv {

// The editor ends at least this far left of the chart area.
inline constexpr double kEditorClearance = 300;

// The description and duration cells of the task mode take typing.
bool IsEditableCell(int col);
bool CurrentCellIsEditable();

// Whether placing the cell editor gives it the keyboard or leaves the keyboard where it is.
enum class EditorKeyboard { Given, Kept };

// Over an editable current cell with its text, all selected and focused (unless told to leave
// the keyboard), kept clear of the chart area; otherwise emptied and hidden.
void PlaceCellEditor(EditorKeyboard keyboard = EditorKeyboard::Given);
// After a refresh or a window that hid the editor: where it was shown, it comes back on the
// cursor's cell, its text selected, so that the keyboard is where the user left it and what is
// typed next replaces the cell's text; else it stays hidden.
void BringCellEditorBack(bool wasShown);

// The trimmed text of a column of the current row, and a new text for it; neither moves the
// cursor, so none of the grid's handlers runs.
std::string TimelineTaskCell(int16_t column);
void SetTimelineTaskCell(int16_t column, const std::string& text);

// A duration applied from the editor: the editor's text taken and the editor hidden, the grid
// moved quietly to the duration column; a refused text replaced by the stored one; at the end
// the column put back and the window refreshed with its cursor, pane and editor as they were.
// Where the editor stands on no duration cell, nothing is taken: its text is a name or nothing.
std::optional<std::string> BeginTimelineDurationEdit();
void ShowTimelineDuration(const std::string& text);
void EndTimelineDurationEdit();

}  // namespace kv
