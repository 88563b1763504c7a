#pragma once
// The grid of a printed or pictured time-line page: the time-line's own grid, its column and
// row lines black through the body and a holiday of the week and month scales in the custom
// day's grey. Sets the time columns and the quarter's days as the time-line does; the
// printer's quarter also becomes the timeline window's.

namespace kv {

void PrintScaleHeader();
void DrawPictureScaleHeader();

}  // namespace kv
