#pragma once
// A time-line page's furniture: the title band over the page with its frame, the row names in
// the legend column, and the legend's width fitted to the names before the first page. Each on
// the printer page and on the page picture alike.

#include <cstdint>
#include <string>

#include "platform/canvas.h"

namespace kv {

// The page frame is `width` columns by `height` rows; the band lies above its top.
void DrawTitleBlock(Canvas& target, float width, float height, const std::string& caption,
                    const std::string& label);
void PrintTitleBlock(float width, float height, const std::string& caption,
                     const std::string& label);
void DrawPictureTitleBlock(float width, float height, const std::string& caption,
                           const std::string& label);

void DrawRowNames(Canvas& target);
void PrintRowNames();
void DrawPictureRowNames();

// Sets the legend width from the widest name, between half and twice `base` columns; leaves
// the target's scale at 100 × base square, so the run sets its page frame again.
void AutoFitLegend(Canvas& target, int16_t base);
void AutoFitPrinterLegend(int16_t base);
void AutoFitPictureLegend(int16_t base);

}  // namespace kv
