#pragma once
// The notes buttons of the main and timeline windows, which open the notes dialog.

#include <cstdint>

namespace kv {

// The main window's notes icon and the timeline window's notes button: enabled (and the icon
// shown) when `enabled` is -1; `kind` 1 gives both the no-note picture, 2 the has-note
// picture, any other kind leaves the pictures.
void SetNotesButtonState(int16_t enabled, int16_t kind);

}  // namespace kv
