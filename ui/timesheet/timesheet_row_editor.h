#pragma once
// The row editor on the cursor row with that row's name, the task panel in line with the
// current task, and the legend column of row names over the background.

#include <string>
#include <string_view>

#include "platform/canvas.h"

namespace kv {

void PlaceRowEditor();
// The row list's entry on the cursor row, which the row editor shows.
std::string CursorRowName();
// Every caller has just drawn the background.
void ShowRowEditor();

// The main window's "Links" button and its tool icon.
inline constexpr int kLinksButton = 1;
inline constexpr int kLinksPicture = 5;

// "Links", "Cost", their tool icons and the notes buttons on or off together.
void SetTimeSheetTaskButtons(bool on);

// The name cut to the characters that fit the legend in proportion to its printed width.
std::string FitLegendName(const Canvas& canvas, std::string_view name, double legendWidth);

}  // namespace kv
