#pragma once
// Placing windows on the screen.

namespace kv {

class Form;

// Left and top half the free screen space, so the window sits in the middle.
void CentreOnScreen(Form& form);

// The planning window at its saved place, kept in the work area.
void PlaceMainWindowAtSavedPlace();

}  // namespace kv
