/*
 * Files the current view's pages as bitmaps under the program folder and shows them one at a time
 * in Picture3. ArrangePreview lays out the form and ends in BuildPrintPreview, which runs the
 * filer for the view, goes back to row 1, column 1, sheet 1 and loads that page. The position
 * lives in Printing(); caption, file name and arrows are derived from it, so it has to be set
 * before they are refreshed. Scrolling places a thumb first and then derives the page's offset
 * from it.
 */
#include "ui/printing/print_preview.h"

#include <algorithm>
#include <cmath>

#include "app/page_setup.h"
#include "app/please_wait.h"
#include "app/shared_state.h"
#include "app/text_translation.h"
#include "app/view_keys.h"
#include "app/window_placement.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "forms/f_preview.h"
#include "forms/f_printer_dialog.h"
#include "forms/f_printer_dialog2.h"
#include "platform/platform.h"
#include "ui/pert/pert_page_metrics.h"
#include "ui/pert/pert_page_pictures.h"
#include "ui/planning/view_layouts.h"
#include "ui/printing/outline_page_pictures.h"
#include "ui/printing/printing_state.h"
#include "ui/printing/timesheet_page_pictures.h"

namespace kv {

namespace {

constexpr int16_t kPreviewMode = -1;
constexpr int kActiveLeft = 4;
constexpr int kActiveRight = 5;
constexpr int kActiveUp = 6;
constexpr int kActiveDown = 7;

// One cell of the page grid can hold several sheets. The count is for the position at the moment
// of the call, so it must be asked again after the row or column changes.
int16_t SheetsOfShownCell() {
    const PrintingState& printing = Printing();
    return Shared().PreviewPageSheets.Sheets(printing.PreviewPageRow, printing.PreviewPageColumn);
}

void LoadShownPage() {
    F_PreviewForm& preview = F_Preview();
    preview.Label1.SetCaption(PreviewCaption());
    // A page that cannot be loaded shows empty, under its caption.
    static_cast<void>(preview.Picture3.LoadPicture(PreviewPageFile()));
}

// The lower bound wins when the bounds cross, as they can in a very small window; std::clamp has
// undefined behaviour in that case.
double Limited(double place, double lowest, double highest) {
    return std::max(lowest, std::min(place, highest));
}

// The thumb kept between the two arrows of its track.
double VerticalThumbLimit(double top) {
    const F_PreviewForm& preview = F_Preview();
    // The far limit lies one arrow height above the lower arrow, which leaves room for a thumb as
    // tall as an arrow.
    return Limited(top, preview.Picture15(0).Top() + preview.Picture15(0).Height(),
                   preview.Picture15(1).Top() - preview.Picture15(1).Height());
}

double HorizontalThumbLimit(double left) {
    const F_PreviewForm& preview = F_Preview();
    return Limited(left, preview.Picture17(0).Left() + preview.Picture17(0).Width(),
                   preview.Picture17(1).Left() - preview.Picture17(1).Width());
}

// Turns the thumb's place into a negative page offset. With a bar of 440 and arrows of 20 the
// track is 400; a thumb at 120 moves a page 800 high to -(120 - 20) * 800 / 400 = -200. A thumb
// touching the first arrow gives 0, the start of the page.
void MovePageToThumbs(bool vertical) {
    F_PreviewForm& preview = F_Preview();
    PictureBox& page = preview.Picture3;
    if (vertical) {
        const double arrow = preview.Picture15(1).Height();
        const double track = preview.Picture14.Height() - 2 * arrow;
        // A bar no longer than its two arrows has no track to divide by, so the page stays where
        // it is.
        if (track > 0) {
            const double top = -(preview.Command3(2).Top() - arrow) * page.Height() / track;
            page.Move(page.Left(), top, page.Width(), page.Height());
        }
    } else {
        const double arrow = preview.Picture17(0).Width();
        const double track = preview.Picture16.Width() - 2 * arrow;
        if (track > 0) {
            const double left = -(preview.Command10(2).Left() - arrow) * page.Width() / track;
            page.Move(left, page.Top(), page.Width(), page.Height());
        }
    }
}

void PlaceVerticalThumb(double top) {
    CommandButton& thumb = F_Preview().Command3(2);
    // The place is rounded first and limited afterwards, so rounding cannot push the thumb over an
    // arrow.
    thumb.Move(thumb.Left(), VerticalThumbLimit(std::round(top)), thumb.Width(), thumb.Height());
}

void PlaceHorizontalThumb(double left) {
    CommandButton& thumb = F_Preview().Command10(2);
    thumb.Move(HorizontalThumbLimit(std::round(left)), thumb.Top(), thumb.Width(), thumb.Height());
}

}  // namespace

std::string PreviewCaption() {
    const SharedState& shared = Shared();
    const PrintingState& printing = Printing();
    return "Row " + IntegerText(printing.PreviewPageRow) + " /" +
           IntegerText(shared.PreviewPageRows) + ",  Column " +
           IntegerText(printing.PreviewPageColumn) + " /" + IntegerText(shared.PreviewPageColumns) +
           ",  Sheet " + IntegerText(printing.PreviewSheet) + " / " +
           IntegerText(SheetsOfShownCell());
}

// Base name and page number must match what the view's filer wrote, or a different page or none is
// loaded. The time-line number is worked out with the grid's row count and the PERT number with
// its column count; the outline number also needs the sheet, because its cells can hold several.
std::filesystem::path PreviewPageFile() {
    const SharedState& shared = Shared();
    const PrintingState& printing = Printing();
    const int r = printing.PreviewPageRow;
    const int c = printing.PreviewPageColumn;
    const std::filesystem::path folder = shared.ProgramFolder / "graphics";
    if (IsTimeSheetView()) {
        return PageImageFile({folder, "time", "bmp"},
                             TimeSheetPageNumber(r, c, shared.PreviewPageRows));
    }
    if (shared.ViewKey == ViewKeys::Pert) {
        return PageImageFile({folder, "pert", "bmp"},
                             PertPageNumber(r, c, shared.PreviewPageColumns));
    }
    return PageImageFile({folder, "outl", "bmp"},
                         OutlinePageNumber(shared.PreviewPageSheets, r, c, printing.PreviewSheet,
                                           shared.PreviewPageRows));
}

void SetPreviewArrows() {
    const SharedState& shared = Shared();
    const PrintingState& printing = Printing();
    F_PreviewForm& preview = F_Preview();
    const int16_t r = printing.PreviewPageRow;
    const int16_t c = printing.PreviewPageColumn;
    const int16_t s = printing.PreviewSheet;
    preview.Picture4(kActiveLeft).SetVisible(c >= 2);
    preview.Picture4(kActiveRight).SetVisible(c < shared.PreviewPageColumns);
    // Up and down step through the sheets of a cell before they change the row, so up disappears
    // at sheet 1 of row 1 and down at the last sheet of the last row.
    preview.Picture4(kActiveUp).SetVisible(r > 1 || s > 1);
    preview.Picture4(kActiveDown)
        .SetVisible(!(s == SheetsOfShownCell() && r == shared.PreviewPageRows));
}

// Changes the position in place through references and then loads the page. At the edge of the
// grid nothing changes and the same page is loaded again. The arrows are not touched here;
// SetPreviewArrows refreshes them.
void MovePreviewPage(PreviewMove move) {
    const SharedState& shared = Shared();
    PrintingState& printing = Printing();
    int16_t& r = printing.PreviewPageRow;
    int16_t& c = printing.PreviewPageColumn;
    int16_t& s = printing.PreviewSheet;
    const int16_t sheets = SheetsOfShownCell();
    switch (move) {
        case PreviewMove::Left:
            if (c > 1) {
                --c;
                // The neighbouring cell may have fewer sheets, so the sheet number cannot be
                // carried over.
                s = 1;
            }
            break;
        case PreviewMove::Right:
            if (c < shared.PreviewPageColumns) {
                ++c;
                s = 1;
            }
            break;
        case PreviewMove::Up:
            if (s > 1) {
                --s;
            } else if (r > 1) {
                --r;
                // Asked again after the row has changed: going up from row 2, sheet 1 to a first
                // row with 3 sheets lands on sheet 3, the page just before it. The count taken at
                // the top belongs to the row being left.
                s = SheetsOfShownCell();
            }
            break;
        case PreviewMove::Down:
            if (s < sheets) {
                ++s;
            } else if (r < shared.PreviewPageRows) {
                ++r;
                s = 1;
            }
            break;
    }
    LoadShownPage();
}

// Measures the chart by laying it out for a moment on the main window's canvas, then puts the
// display state back. Whatever the layout changes beyond the saved values stays changed.
float ComputePertPreviewScale(int16_t /*argument*/) {
    SharedState& shared = Shared();
    F_PreviewForm& preview = F_Preview();
    // The visible state of Picture5(1) is the record of full size; no separate variable holds it.
    if (preview.Picture5(1).Visible()) {
        return 1;
    }
    PictureBox& canvas = F_MAIN1().Picture1;
    const double width = canvas.Width();
    const double height = canvas.Height();
    const int16_t mapColumns = shared.MapVisibleColumns;
    const int16_t mapRows = shared.MapVisibleRows;
    const int16_t sizeLevel = shared.DisplaySizeLevel;
    const double viewportHeight = preview.Picture2.Height();
    const double viewportWidth = preview.Picture2.Width();
    // The chart is measured at a fixed size level, so the scale does not depend on the level the
    // user has chosen in the window.
    shared.DisplaySizeLevel = 3;
    LayoutPertView();
    SetPageMetrics(1);
    float scale = 1;
    if (canvas.Height() > 0 && canvas.Width() > 0) {
        // The smaller ratio makes both sides fit: a viewport 600 wide and 400 high with a canvas
        // of 2000 by 1000 gives min(0.4, 0.3) = 0.3. A canvas smaller than the viewport gives more
        // than 1. The test above avoids a division by zero and leaves the scale at 1.
        scale = static_cast<float>(
            std::min(viewportHeight / canvas.Height(), viewportWidth / canvas.Width()));
    }
    // Size, visible columns and rows, and size level go back together, so the PERT view keeps the
    // state it had before the measuring.
    canvas.Move(canvas.Left(), canvas.Top(), width, height);
    shared.MapVisibleColumns = mapColumns;
    shared.MapVisibleRows = mapRows;
    shared.DisplaySizeLevel = sizeLevel;
    return scale;
}

void BuildPrintPreview() {
    SharedState& shared = Shared();
    PrintingState& printing = Printing();
    F_PreviewForm& preview = F_Preview();
    {
        // The wait notice lives until the closing brace, so it is gone before the preview takes
        // the focus.
        const PleaseWait wait(&preview, "Preview", TranslateText("Preparing Preview"));
        DoEvents();
        if (IsTimeSheetView()) {
            SaveTimeSheetPagePictures(PictureScale(shared.Options.PageSize), kPreviewMode);
        } else if (shared.ViewKey == ViewKeys::Pert) {
            FileChartAsBitmaps(ComputePertPreviewScale(1), kPreviewMode);
        } else {
            FileOutlinePages(1, kPreviewMode);
        }
        // The old position may lie outside the newly filed grid, so it is reset before the caption
        // and file name are built from it.
        printing.PreviewPageRow = 1;
        printing.PreviewPageColumn = 1;
        printing.PreviewSheet = 1;
        LoadShownPage();
        SetPreviewArrows();
    }
    preview.SetFocus();
    DoEvents();
}

void LoadPreview() {
    F_PreviewForm& preview = F_Preview();
    CentreOnScreen(preview);
    const bool pert = Shared().ViewKey == ViewKeys::Pert;
    preview.Picture5(0).SetVisible(pert);
    preview.Picture5(0).SetEnabled(pert);
    // Hiding this button makes the first build of a PERT preview use the fitted scale, since
    // ComputePertPreviewScale reads its visibility.
    preview.Picture5(1).SetVisible(false);
    preview.Picture5(1).SetEnabled(false);
}

// Sizes the viewport first, since bars, arrows and thumbs take their places from it. Both thumbs
// go back to the start, and the pages are filed anew at the end, so each call costs a full build.
void ArrangePreview() {
    F_PreviewForm& preview = F_Preview();
    PictureBox& viewport = preview.Picture2;
    PictureBox& vertical = preview.Picture14;
    PictureBox& horizontal = preview.Picture16;
    // A window made too small keeps empty places, never negative sizes.
    const double height =
        std::max(0.0, preview.ScaleHeight() - preview.Picture1.Height() - horizontal.Height() - 40);
    const double width = std::max(0.0, preview.ScaleWidth() - vertical.Width());
    viewport.Move(viewport.Left(), viewport.Top(), width, height);
    horizontal.Move(horizontal.Left(), viewport.Top() + height, width, horizontal.Height());
    vertical.Move(width, vertical.Top(), vertical.Width(), height);
    preview.Command2.Move(width, vertical.Top() + height, preview.Command2.Width(),
                          preview.Command2.Height());
    PictureBox& up = preview.Picture15(0);
    PictureBox& down = preview.Picture15(1);
    up.Move(up.Left(), 0, up.Width(), up.Height());
    down.Move(down.Left(), height - down.Height(), down.Width(), down.Height());
    PictureBox& left = preview.Picture17(0);
    PictureBox& right = preview.Picture17(1);
    left.Move(0, left.Top(), left.Width(), left.Height());
    right.Move(width - right.Width(), right.Top(), right.Width(), right.Height());
    CommandButton& verticalThumb = preview.Command3(2);
    verticalThumb.Move(verticalThumb.Left(), up.Top() + up.Height(), verticalThumb.Width(),
                       verticalThumb.Height());
    CommandButton& horizontalThumb = preview.Command10(2);
    horizontalThumb.Move(left.Left() + left.Width(), horizontalThumb.Top(), horizontalThumb.Width(),
                         horizontalThumb.Height());
    // Lets pending events run, so the new layout can be painted before the long filing starts.
    DoEvents();
    BuildPrintPreview();
}

// Gives back the print dialog that was disabled while the preview was open. The visibility test
// keeps a dialog that is not on screen out of it.
void UnloadPreview() {
    F_PrinterDialog2Form& dialog = Forms().Instance<F_PrinterDialog2Form>();
    if (dialog.Visible()) {
        dialog.SetEnabled(true);
        if (Shared().ViewKey == ViewKeys::Pert) {
            dialog.SetFocus();
        }
    }
    // The time-line's and the outline's print dialog waits for the preview too.
    F_PrinterDialogForm& printerDialog = Forms().Instance<F_PrinterDialogForm>();
    if (printerDialog.Visible()) {
        printerDialog.SetEnabled(true);
    }
}

void ScrollPreviewVertically(int direction) {
    F_PreviewForm& preview = F_Preview();
    // One click moves the thumb a tenth of the bar, 44 on a bar of 440; the limits then stop it at
    // the arrows.
    PlaceVerticalThumb(preview.Command3(2).Top() + direction * preview.Picture14.Height() / 10);
    MovePageToThumbs(true);
}

void ScrollPreviewHorizontally(int direction) {
    F_PreviewForm& preview = F_Preview();
    PlaceHorizontalThumb(preview.Command10(2).Left() + direction * preview.Picture16.Width() / 10);
    MovePageToThumbs(false);
}

void BeginPreviewThumbDrag(bool vertical, double position) {
    PrintingState& printing = Printing();
    if (vertical) {
        printing.VerticalDragActive = -1;
        // Remembers where inside the thumb the button went down, so the thumb does not jump to the
        // pointer when the drag begins.
        printing.VerticalDragOffset = static_cast<int32_t>(std::round(position));
    } else {
        printing.HorizontalDragActive = -1;
        printing.HorizontalDragOffset = static_cast<int32_t>(std::round(position));
    }
}

void DragPreviewThumb(bool vertical, double position) {
    const PrintingState& printing = Printing();
    F_PreviewForm& preview = F_Preview();
    if (vertical && printing.VerticalDragActive == -1) {
        // The position is relative to the thumb, so its difference from the offset is the distance
        // still to go: pressed at 5, now at 12, a thumb at 100 moves to 107. Without a begun drag,
        // mouse moves have no effect.
        PlaceVerticalThumb(position - printing.VerticalDragOffset + preview.Command3(2).Top());
    } else if (!vertical && printing.HorizontalDragActive == -1) {
        PlaceHorizontalThumb(position - printing.HorizontalDragOffset +
                             preview.Command10(2).Left());
    }
}

// The page is moved here, once, from the thumb's final place; during the drag the thumb moves
// alone.
void EndPreviewThumbDrag(bool vertical) {
    PrintingState& printing = Printing();
    (vertical ? printing.VerticalDragActive : printing.HorizontalDragActive) = 0;
    MovePageToThumbs(vertical);
}

}  // namespace kv
