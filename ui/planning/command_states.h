#pragma once
// The task commands of the main window kept in step with the selection: the task field
// bar's Notes, Links and Cost buttons, the task icons of the icon strip, and the notes
// buttons of the main and timeline windows.

#include <cstdint>

namespace kv {

// selected -1: a task is selected; any other value: none.
void UpdateCommandStates(int16_t& selected);

// The main window's notes icon and the timeline window's notes button: enabled (and the icon
// shown) when `enabled` is -1; `kind` 1 gives both the no-note picture, 2 the has-note
// picture, any other kind leaves the pictures.
void SetNotesButtonState(int16_t enabled, int16_t kind);
// The main window's notes icon and the timeline's notes button take their picture of a task
// with or without a note.
void ShowNotesButtonPictures(bool hasNote);

}  // namespace kv
