#pragma once
// How many map cells one PERT page holds: on the printer by its paper code and orientation,
// in page pictures by the page set-up's size class and orientation; and the grid of pages that
// covers the map's used area, walked band by band and left to right within a band.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace kv {

struct PageCells {
    int16_t columns;
    int16_t rows;
    friend bool operator==(const PageCells&, const PageCells&) = default;
};

// The cells of a printed page, or the refusal to show for a paper the job cannot use.
struct PrintedPageCells {
    std::optional<PageCells> cells;
    const char* refusal = nullptr;
};
PrintedPageCells PrintedPageCellsFor(int16_t paperCode, int16_t orientation);
// Only "portrait" is portrait and only "A" to "E" name a class; anything else is a landscape
// class "A" page.
PageCells PicturePageCellsFor(std::string_view pageSize, std::string_view orientation);

// The printer's paper checked for the job: the page's cells become the map's visible columns
// and rows (true), or the refusal is shown and nothing changes (false).
bool CheckPageSize();
// The page set-up's cells become the map's visible columns and rows, and the PERT canvas, laid
// out for the screen, grows from a landscape "A" page to this page at the scale.
void SetPageMetrics(float scale);

// The pages across and the bands of pages that cover the map's used columns and rows with
// pages of the map's visible columns and rows; at least one of each.
struct PertPageGrid {
    int16_t across;
    int16_t bands;
    int16_t Count() const { return static_cast<int16_t>(across * bands); }
};
PertPageGrid PertPagesOfUsedArea();

// Visits the pages from 1 in their order with the map's first cell and the page row and column
// set to each page; a visit answering false ends the walk.
void ForEachPertPage(const std::function<bool(int16_t page)>& visit);

}  // namespace kv
