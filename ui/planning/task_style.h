#pragma once
// The task numbering style (1 Numbers, 2 Outline, 3 Outline with Indenting) and its marks in
// the main and timeline windows.

#include <cstdint>

namespace kv {

// Marks the style, keeps it, saves the settings and redraws the numbers that show.
void SetTaskStyle(int32_t style);

// The check marks, the promote and demote buttons and DisplaySummaryInformation of the
// style; any other value changes nothing.
void UpdateTaskStyleMenus(int32_t style);

// The style items of the main and timeline windows' menus.
void InstallTaskStyleHandlers();

}  // namespace kv
