#pragma once
// One painter of an outline page for both surfaces, the printer page and the page picture:
// the page is scaled one unit a planning cell with the grid's top-left corner at (0, 0). The
// texts of the headers and the task list stand `textDrop` below their lines (0.2 on the
// printer, 0 on pictures); everything else is the same on both.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/canvas.h"

namespace kv {

// The two-letter label of a planning column counted from 0: " A" .. " Z", "AA" .. "CV".
std::string ColumnLetters(int16_t column);

// The longest leading part of the trimmed text narrower than the width on the surface, cut
// one character at a time; at least the first character of a longer text.
std::string FitTextToWidth(const Canvas& surface, std::string_view text, int32_t width);

// A label as the page shows it: trimmed, a final DEL and every NUL a blank.
std::string PrintableLabel(std::string_view label);

// The page being produced, in the print dialog's "Now Printing" page box.
void ShowOutlinePageInProgress(int16_t page);

// "Project = <name> / <subproject>" at the top left of the first page.
void DrawOutlineTitle(Canvas& surface);
// "Page  n" at the top right.
void DrawOutlinePageNumber(Canvas& surface, int16_t page);
// Sets LastPrintRow, then the row header, the caption cell and the column letters.
void DrawOutlineHeaders(Canvas& surface, double textDrop);
// The grid lines and the cells of the page's window: frames, task boxes, link segments.
void DrawOutlineGrid(Canvas& surface);

// Where the task list goes. A sheet the list has filled is finished by `finishSheet` with
// its page number, which leaves the surface clear for the list's next sheet.
struct OutlineListSurface {
    Canvas& canvas;
    double textDrop;
    std::function<void(int16_t page)> finishSheet;
};
// The task list of the page's block under its grid, running on over continuation sheets; the
// last sheet is left on the surface. Gives the number of sheets of the page.
int16_t DrawOutlineTaskList(const OutlineListSurface& surface);

}  // namespace kv
