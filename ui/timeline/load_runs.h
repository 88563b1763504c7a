#pragma once
// The runs of a load file's rows drawn as boxes: each run of equal non-zero values in a shown
// row's record becomes one box, green within the row's limit, yellow beyond it, light blue or
// light red (narrower) for a task's span, outlined two pixels wide in dark blue with the main
// window's swatch colours. Both time-lines paint their loads with it, on the screen, the
// printer or a page picture.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "base/result.h"
#include "platform/canvas.h"

namespace kv {

// A slot walked: where its value lies in the record and where it lies across the time area.
struct WalkedSlot {
    int index = 0;
    double left = 0;
    double right = 0;
};

// Where the rows go: record topRow + i - 1 on the shown row i (1 to rowsShown), whose top edge
// lies at firstRowTop + i - 1; the time area begins at x = legend.
struct LoadBarSurface {
    Canvas& canvas;
    double legend = 0;
    double firstRowTop = 0;
    int32_t rowsShown = 0;
    int32_t topRow = 1;
};

// The slots in the order walked; a run still open after the last one ends at its right edge.
// The surface's pens are put back and its line width is 1 afterwards. An error when the file
// cannot be opened, and nothing drawn.
template <class Record>
[[nodiscard]] Status PaintLoadRuns(const LoadBarSurface& surface, const std::filesystem::path& file,
                                   const std::vector<WalkedSlot>& slots);

// Days 1 .. dayCount of the year file (at most its last slot), each `width` columns wide.
std::vector<WalkedSlot> YearFileDays(int dayCount, double width);

}  // namespace kv
