#pragma once
// The list of subprojects: selecting a row, the title editor laid over the selected row with
// its keys, its double-click into the timeline window, its place while the list scrolls, and
// the moves of the selected entry.

#include <cstdint>

namespace kv {

// The mouse released on the list: the selected subproject's edits stored, the subproject of
// the grid's current row loaded and shown.
void SelectSummaryRow();

// The hidden title holder names the current subproject (its first 20 characters), unless it
// is blank or "Project Name 1".
void RenameSubprojectFromTitle();

// The title editor follows the selected row while the list scrolls; hidden while the row is
// out of view.
void FollowListScroll();

// A key released in the title editor: the title stored, Enter or Down selects the next entry
// of the list, Up the one before.
void HandleTitleEditorKey(int keyCode);

// A double-click on the title editor: the selected subproject in the timeline window.
void OpenSelectedSubprojectDetail();

// Swap subproject s with the entry listed above or below it and refresh the list; nothing at
// either end of the list.
void MoveProjectEntryUp(int16_t subproject);
void MoveProjectEntryDown(int16_t subproject);

// The list buttons ADD, DEL, TEMPLATES, "^ UP" and "DN v" by their index.
void ClickListButton(int index);

// The summary window's writer of the current task: the row of its field editors, or the first
// task of the subproject it loads.
void MakeSummaryTaskCurrent(int16_t task);

}  // namespace kv
