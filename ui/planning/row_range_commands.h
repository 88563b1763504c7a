#pragma once
// Moving a titled row with its sub-rows and tasks, chosen from the row header's pop-up menu:
// the range from MoveSourceRow shown in bold, its move to MoveTargetRow through the scratch
// file labelmv.dat, and the outline numbers' mouse events (Label11) that open the menu.

namespace kv {

// Fixes the range that starts at MoveSourceRow, or clears it with a note.
void SelectRowsToMove();
// Moves the range that starts at MoveSourceRow to MoveTargetRow, or says why not.
void MoveSelectedRows();

void InstallOutlineNumberHandlers();

}  // namespace kv
