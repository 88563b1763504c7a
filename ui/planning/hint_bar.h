#pragma once
// What the control under the mouse does: the hint bar (panel 1 of the status bars of the
// main and summary windows) while "Show Hint Bar" is on, else a delayed tooltip box over the
// task field bar's buttons.

#include <string>

namespace kv {

class Control;

// mode "show" or "hide" (trimmed, any case) shows or hides both bars; any other mode writes
// the translated text to the visible window's bar, only while the option is on.
void SetHintBar(const std::string& text, const std::string& mode);

// The MouseMove step of a control that offers the delayed tooltip: `index` is its index in
// its control array (0 for a single control).
void ArmTooltip(const Control& control, int index, const std::string& hint);

// The tooltip timer and the tool strip's MouseMove handlers.
void InstallHintHandlers();

// Hides the tooltip box and forgets which control armed it.
void HideTooltip();

}  // namespace kv
