/*
 * Draws the chart page by page on the PERT canvas of the main window and saves the canvas after
 * each page. Because the pages share that canvas and the map's visible counts with the screen, a
 * run records them first, resizes and hides the canvas, walks the pages and then puts the view
 * back. The largest page row and column reached become the preview's grid, which is filled with
 * one sheet per page at the end.
 */
#include "ui/pert/pert_page_pictures.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "app/message_box.h"
#include "app/page_setup.h"
#include "app/shared_state.h"
#include "base/cp1252.h"
#include "forms/f_main1.h"
#include "forms/f_printer_dialog2.h"
#include "model/planning/label_rows.h"
#include "model/planning/map_grid.h"
#include "platform/color.h"
#include "platform/pending_events.h"
#include "platform/picture_file.h"
#include "ui/pert/pert_page_metrics.h"
#include "ui/pert/pert_redraw.h"
#include "ui/planning/view_layouts.h"

namespace kv {

namespace {

constexpr int16_t kFileMode = 0;
// The display size level whose canvas a landscape "A" page measures.
constexpr int16_t kPageSizeLevel = 3;

// What a run borrows of the PERT view and puts back.
struct PertViewBeforePictures {
    double canvasWidth;
    double canvasHeight;
    bool canvasVisible;
    int16_t visibleColumns;
    int16_t visibleRows;
    int16_t displaySizeLevel;

    static PertViewBeforePictures Of(const SharedState& shared, const PictureBox& canvas) {
        return {canvas.Width(),           canvas.Height(),       canvas.Visible(),
                shared.MapVisibleColumns, shared.MapVisibleRows, shared.DisplaySizeLevel};
    }
};

void ShowPicturePageCounter(int16_t page, int16_t count) {
    F_PrinterDialog2Form& dialog = F_PrinterDialog2();
    dialog.Label5(0).SetCaption(" " + std::to_string(page));
    dialog.Label5(1).SetCaption(" " + std::to_string(count));
}

// The order matters: the layout follows the display size level, SetPageMetrics multiplies the size
// that the layout left, and the map is routed last because the grid depends on the visible counts
// set just before it.
void PrepareCanvasForPages(float scale) {
    PictureBox& canvas = F_MAIN1().Picture1;
    Shared().DisplaySizeLevel = kPageSizeLevel;
    LayoutPertView();
    SetPageMetrics(scale);
    canvas.SetVisible(false);
    canvas.SetBackColor(QBColor(Palette::White));
    DoEvents();
    BuildMapGrid();
}

// The reverse of PrepareCanvasForPages. The layout runs for the old display size level first, then
// the recorded width and height replace whatever size it chose. The visible counts must be back
// before the map is routed and redrawn, and the canvas gets its old visibility last, after the
// redraw.
void PutViewBack(const PertViewBeforePictures& before) {
    SharedState& shared = Shared();
    PictureBox& canvas = F_MAIN1().Picture1;
    shared.DisplaySizeLevel = before.displaySizeLevel;
    LayoutPertView();
    canvas.Move(canvas.Left(), canvas.Top(), before.canvasWidth, before.canvasHeight);
    shared.MapVisibleColumns = before.visibleColumns;
    shared.MapVisibleRows = before.visibleRows;
    shared.MapFirstRow = 1;
    shared.MapFirstColumn = 1;
    shared.MapSelectedRow = 1;
    shared.MapSelectedColumn = 1;
    // The pages' grid can be too narrow for the screen's redraw.
    BuildMapGrid();
    canvas.SetBackColor(QBColor(Palette::White));
    RedrawPertChart();
    canvas.SetVisible(before.canvasVisible);
}

// Each page of the grid one sheet, for the preview to page through.
void MarkPreviewGrid() {
    SharedState& shared = Shared();
    // Rows and columns count from 1, and both totals start at 1, so at least one sheet is marked
    // even when the first page failed.
    for (int16_t row = 1; row <= shared.PreviewPageRows; ++row) {
        for (int16_t column = 1; column <= shared.PreviewPageColumns; ++column) {
            shared.PreviewPageSheets.SetSheets(row, column, 1);
        }
    }
}

}  // namespace

void FileChartAsBitmaps(float scale, int16_t mode) {
    SharedState& shared = Shared();
    // The used columns and rows are counted afresh, since the number of pages and the end of the
    // walk depend on them.
    shared.UsedColumnCount = MaxTaskColumn();
    UpdateUsedRowCount();
    const bool userFiles = mode == kFileMode;
    PageImageDestination destination;
    if (userFiles) {
        std::optional<PageImageDestination> chosen = ChoosePageImageFile();
        // Giving up the file choice leaves here before the canvas or the visible counts are
        // touched, so there is nothing to put back.
        if (!chosen) {
            return;
        }
        destination = std::move(*chosen);
    } else {
        destination = PreparePreviewDestination("pert");
    }
    PictureBox& canvas = F_MAIN1().Picture1;
    const PertViewBeforePictures before = PertViewBeforePictures::Of(shared, canvas);
    PrepareCanvasForPages(scale);
    // Counted after PrepareCanvasForPages, which sets the visible counts that the division uses.
    const int16_t count = PertPagesOfUsedArea().Count();
    shared.PreviewPageRows = 1;
    shared.PreviewPageColumns = 1;
    std::optional<std::filesystem::path> failed;
    ForEachPertPage([&](int16_t page) {
        ShowPicturePageCounter(page, count);
        DoEvents();
        DrawPertPagePicture(scale);
        const std::filesystem::path file = PageImageFile(destination, page);
        // A page that cannot be written ends the run for the user's own files; for the preview the
        // walk goes on to the next page. The message waits until the view is back.
        if (!SavePicture(canvas, file, destination.Others) && userFiles) {
            failed = file;
            return false;
        }
        // The maximum is needed because the page column falls back to 1 at each new band. After a
        // stop the grid covers just the rows and columns reached: a cancel after the second page
        // of the first band leaves 1 by 2.
        shared.PreviewPageRows = std::max(shared.PreviewPageRows, shared.PertPageRow);
        shared.PreviewPageColumns = std::max(shared.PreviewPageColumns, shared.PertPageColumn);
        // Cancel is looked at after the page is saved, so the page in hand is kept; preview runs
        // ignore it.
        return !(userFiles && shared.ChartPrintCancel == -1);
    });
    PutViewBack(before);
    MarkPreviewGrid();
    if (failed) {
        ShowMessage(
            "The page picture " + PathTextFromUtf8(failed->string()) + " could not be written.", 0,
            "Error");
    }
}

void DrawPertPagePicture(float scale) {
    // Passing false keeps the first cell that the page walk has set and leaves the selected cell
    // alone.
    DrawPertCanvas(scale, false);
}

}  // namespace kv
