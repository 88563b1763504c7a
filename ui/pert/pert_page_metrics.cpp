/*
 * Turns a paper code or a page set-up class into a count of map cells per page and stores it as
 * the map's visible columns and rows. The rest of the paging works from those two shared counts:
 * PertPagesOfUsedArea divides the used area by them and ForEachPertPage steps the map's first cell
 * by them. So CheckPageSize or SetPageMetrics has to run before the pages are counted or walked.
 */
#include "ui/pert/pert_page_metrics.h"

#include <array>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "platform/platform.h"
#include "platform/printer.h"

namespace kv {

namespace {

struct PaperCells {
    std::array<int16_t, 3> codes;
    PageCells portrait;
    PageCells landscape;
};

// Codes of 0 fill a row's unused places; no paper has code 0.
constexpr std::array<PaperCells, 4> kPrinterPages{{
    {{paper::kLetter, paper::kLetterSmall, paper::kA4}, {4, 10}, {5, 7}},
    {{paper::kLegal, 0, 0}, {4, 13}, {7, 7}},
    {{paper::kTabloid, paper::kA3, paper::k11x17}, {5, 14}, {8, 10}},
    {{paper::kCSheet, 0, 0}, {8, 18}, {10, 14}},
}};

struct ClassCells {
    std::string_view pageSize;
    PageCells portrait;
    PageCells landscape;
};

constexpr std::array<ClassCells, 5> kPicturePages{{
    {"A", {4, 10}, {5, 7}},
    {"B", {5, 14}, {8, 10}},
    {"C", {8, 18}, {10, 14}},
    {"D", {10, 28}, {15, 18}},
    {"E", {15, 36}, {20, 28}},
}};

// The page that SetPageMetrics measures the screen's canvas in: a landscape "A" page.
constexpr PageCells kScreenPage{5, 7};

// Rounds up and never answers less than one page, so an empty chart still gets a page. With 11
// used columns and 5 to a page, (11 + 4) / 5 gives 3; with 10 it gives 2.
int16_t PagesToCover(int16_t used, int16_t perPage) {
    if (perPage < 1 || used <= perPage) {
        return 1;
    }
    return static_cast<int16_t>((used + perPage - 1) / perPage);
}

void SetVisibleCells(const PageCells& cells) {
    SharedState& shared = Shared();
    shared.MapVisibleColumns = cells.columns;
    shared.MapVisibleRows = cells.rows;
}

}  // namespace

PrintedPageCells PrintedPageCellsFor(int16_t paperCode, int16_t orientation) {
    for (const PaperCells& row : kPrinterPages) {
        for (const int16_t code : row.codes) {
            // A printer that reports paper code 0 must not match the zeros that fill the table's
            // rows.
            if (code != 0 && code == paperCode) {
                return {orientation == kPortrait ? row.portrait : row.landscape, nullptr};
            }
        }
    }
    if (paperCode == paper::kDSheet || paperCode == paper::kESheet) {
        return {std::nullopt, "Maximum Page Size Supported is 'C'."};
    }
    return {std::nullopt, "This Page Size Not Supported."};
}

PageCells PicturePageCellsFor(std::string_view pageSize, std::string_view orientation) {
    const bool portrait = orientation == "portrait";
    for (const ClassCells& row : kPicturePages) {
        if (row.pageSize == pageSize) {
            return portrait ? row.portrait : row.landscape;
        }
    }
    // An unknown size keeps its orientation: "F" with "portrait" gives 4 by 10 cells.
    return portrait ? kPicturePages[0].portrait : kPicturePages[0].landscape;
}

bool CheckPageSize() {
    const Printer& printer = *Platform().printer;
    const PrintedPageCells page = PrintedPageCellsFor(printer.PaperSize(), printer.Orientation());
    if (!page.cells) {
        ShowMessage(page.refusal, 0, "");
        return false;
    }
    SetVisibleCells(*page.cells);
    return true;
}

// The new size is worked out from the canvas's present one, so the canvas must have its screen
// layout first; a second call in a row would multiply the size again. A landscape "C" page of 10
// by 14 cells at scale 1 doubles both the width and the height of the 5 by 7 screen page.
void SetPageMetrics(float scale) {
    const SharedState& shared = Shared();
    const PageCells cells =
        PicturePageCellsFor(shared.Options.PageSize, shared.Options.PageOrientation);
    SetVisibleCells(cells);
    PictureBox& canvas = F_MAIN1().Picture1;
    const double width = canvas.Width() * cells.columns / kScreenPage.columns * scale;
    const double height = canvas.Height() * cells.rows / kScreenPage.rows * scale;
    canvas.Move(canvas.Left(), canvas.Top(), width, height);
}

PertPageGrid PertPagesOfUsedArea() {
    const SharedState& shared = Shared();
    return {PagesToCover(shared.UsedColumnCount, shared.MapVisibleColumns),
            PagesToCover(shared.LabelRowCount, shared.MapVisibleRows)};
}

// The visible counts must be at least 1, or the first cell would not advance. After the walk the
// shared first cell and page numbers stay at the last page visited, so the callers set the first
// cell back themselves.
void ForEachPertPage(const std::function<bool(int16_t page)>& visit) {
    SharedState& shared = Shared();
    const int16_t columns = shared.MapVisibleColumns;
    const int16_t rows = shared.MapVisibleRows;
    int16_t page = 0;
    shared.MapFirstRow = 1;
    shared.PertPageRow = 1;
    while (true) {
        shared.MapFirstColumn = 1;
        shared.PertPageColumn = 1;
        while (true) {
            if (!visit(++page)) {
                return;
            }
            // Stops once the page reaches the last used column, which matches the rounding in
            // PagesToCover. With 11 used columns and 5 to a page the first columns are 1, 6 and
            // 11, since 11 > 6 ends the band; with 10 they are 1 and 6, since 6 > 5.
            if (shared.MapFirstColumn > shared.UsedColumnCount - columns) {
                break;
            }
            shared.MapFirstColumn = static_cast<int16_t>(shared.MapFirstColumn + columns);
            ++shared.PertPageColumn;
        }
        if (shared.MapFirstRow > shared.LabelRowCount - rows) {
            return;
        }
        shared.MapFirstRow = static_cast<int16_t>(shared.MapFirstRow + rows);
        ++shared.PertPageRow;
    }
}

}  // namespace kv
