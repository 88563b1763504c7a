#pragma once
// Placing windows on the screen.

namespace kv {

class Form;

// Left and top half the free screen space, so the window sits in the middle.
void CentreOnScreen(Form& form);

// A window larger than the screen's work area shrinks to it, and one that lies partly outside
// it moves in, so that its title bar and every edge can be reached.
void KeepInWorkArea(Form& form);

// The planning window at its saved place, kept in the work area.
void PlaceMainWindowAtSavedPlace();

}  // namespace kv
