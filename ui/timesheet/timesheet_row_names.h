#pragma once
// The row editor TextT1 over the legend of the cursor row: its focus selects the row, Enter and
// the arrow and page keys store the typed name (task mode only) and move on, other keys are
// typing; in the resource modes it stores nothing and its keys only move.

#include <cstdint>

namespace kv {

// The focus step: the row's task and the buttons for a task or a label row.
void EnterRowEditor();
// A key released in the editor: the key step, then the selection of the cursor's row.
void ReleaseKeyInRowEditor(int keyCode);

void EditRowName(int16_t keyCode);
// The editor's text, its leading outline number taken off, as the name of the row index
// rowIndexLess1 + 1: a task's description or a label's text (not a label of level 0); from the
// summary outline the title of the subproject at that list position too.
void CommitRowName(int16_t rowIndexLess1);

// The time-sheet view's writer of the current task: the task of the cursor row or under the
// pointer, or 0.
void MakeTimeSheetTaskCurrent(int16_t task);

}  // namespace kv
