#pragma once
// The main window's time-line cut into a grid of pages, row pages down the row list and
// column pages along time, each page drawn by the page painters: printed on the current
// printer, or saved page by page as pictures. Settings come from the print dialog; the
// time-line's state is put back at the end.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/canvas.h"

namespace kv {

struct TimeSheetPageGrid {
    int16_t rowPages = 1;
    int16_t columnPages = 1;
    // Where counting began: the range's first date aligned for the scale.
    double first = 0;
    friend bool operator==(const TimeSheetPageGrid&, const TimeSheetPageGrid&) = default;
};

// The pages for the dialog's date range; none when Select's dates are not dates.
std::optional<TimeSheetPageGrid> CountTimeSheetPages();

// The rows a page takes for the dialog's font size and orientation; other size texts leave
// the rows as they are.
std::optional<float> RowsPerPage();

// What a run draws on and how it differs between the printer and the page picture.
struct TimeSheetRunTarget {
    Canvas& canvas;
    // The page's size and orientation and the rows it takes.
    std::function<void()> layPages;
    std::function<void(int16_t base)> fitLegend;
    std::function<void()> setPageFont;
    std::function<void()> drawHeader;
    std::function<void()> drawRowNames;
    std::function<void(double& pageDate)> drawBody;
    std::function<void(float width, float height, const std::string& caption,
                       const std::string& label)>
        drawTitle;
    // The caption over the period of a week or month page.
    std::function<std::string()> daysCaption;
    // After each page, with its number; false ends the run.
    std::function<bool(int16_t page, int16_t row, int16_t column)> finishPage;
    std::function<void()> finishRun;
};

// False when Select's dates are not dates (nothing is drawn).
bool RunTimeSheetPages(const TimeSheetRunTarget& target);

// The printer's orientation from the dialog, and the rows a page takes.
void SetPrinterPageLayout();

// False when Select's dates are not dates (nothing is printed); true when the run went
// through, cancelled or not.
bool PrintTimeSheet();

}  // namespace kv
