#pragma once
// The PERT view drawn on the main window's canvas from the current map grid: the visible cells
// row by row, the row labels of the map's first column before them.

#include <cstdint>
#include <string>

namespace kv {

// Keeps the view inside the routed area (the first and selected column or row pulled back
// together) and draws every visible cell; CurrentTask is the same afterwards.
void RedrawPertChart();

// Prints a row label at the top-left corner of the visible cell (both from 1), in the view's
// font at 8 points while "Large Fonts" is checked and a font was recorded.
void DrawRowLabel(int16_t column, int16_t row, const std::string& text);

}  // namespace kv
