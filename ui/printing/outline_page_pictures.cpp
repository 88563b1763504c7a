/*
 * Runs the outline's page loop against a hidden picture box, drawing a page, saving it as an image
 * and clearing the box for the next. Blocks go down the rows first and then to the next band of
 * columns, and the shared state records the page grid and the sheets of its pages for the preview.
 * The destination, mode and first failed file are kept in the printing state, because the saving
 * step also runs as a callback from within the task list.
 */
#include "ui/printing/outline_page_pictures.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "app/message_box.h"
#include "app/page_setup.h"
#include "app/shared_state.h"
#include "base/cp1252.h"
#include "forms/f_main1.h"
#include "forms/f_printer_dialog.h"
#include "platform/color.h"
#include "platform/picture_file.h"
#include "platform/platform.h"
#include "ui/printing/outline_page.h"
#include "ui/printing/outline_print_job.h"
#include "ui/printing/page_picture_font.h"
#include "ui/printing/print_surfaces.h"
#include "ui/printing/printing_state.h"

namespace kv {

namespace {

// Needs the print layout in place, since the coordinate range is built from it: with a header
// width of 15, 10 rows and a depth of 40 it runs from -17 to 25 across and from -5 to 56 down.
void PreparePagePicture(float scale) {
    const PrintingState& printing = Printing();
    PictureBox& picture = PagePicture();
    picture.SetHasBorder(false);
    picture.Move(picture.Left(), picture.Top(), 8500 * scale, 11000 * scale);
    DoEvents();
    picture.SetBackColor(QBColor(Palette::White));
    const PictureFont font = PictureFontFor(PrintDialogFontSizeText());
    picture.SetFontName(font.name);
    DoEvents();
    picture.SetFontSize(font.size);
    picture.Scale(-printing.OutlineHeaderWidth - 2, -5, 25,
                  Shared().VisibleRows + printing.TaskListDepth + 6);
}

// Saves what the picture shows as page `page` and clears it for the next. In file mode a
// page that cannot be written stops the run; the preview passes over it.
void SavePageSheet(int16_t page) {
    PictureBox& picture = PagePicture();
    PrintingState& printing = Printing();
    std::optional<std::filesystem::path>& failed = printing.FailedPageFile;
    // After a failure further sheets are cleared but not saved. The task list may still hand over
    // sheets before the page loop sees the failure, and the message names the first file that
    // failed.
    if (!failed) {
        const std::filesystem::path file = PageImageFile(printing.Destination, page);
        if (!SavePicture(picture, file, printing.Destination.Others) &&
            printing.FilingMode == kPageFileMode) {
            failed = file;
        }
    }
    picture.Cls();
    DoEvents();
}

}  // namespace

void FileOutlinePages(float scale, int16_t mode) {
    SetOutlinePrintLayout();
    // Choosing no file just returns from here, so the view's layout is still put back.
    SaveOutlinePagePictures(scale, mode);
    RestoreOutlineViewLayout();
}

void SaveOutlinePagePictures(float scale, int16_t mode) {
    SharedState& shared = Shared();
    PrintingState& printing = Printing();
    printing.FilingMode = mode == kPageFileMode ? kPageFileMode : int16_t{-1};
    if (mode == kPageFileMode) {
        std::optional<PageImageDestination> chosen = ChoosePageImageFile();
        if (!chosen) {
            return;
        }
        printing.Destination = std::move(*chosen);
    } else {
        printing.Destination = PreparePreviewDestination("outl");
    }
    const int16_t maxColumn = OutlineMaxColumn();
    PreparePagePicture(scale);
    shared.FirstVisibleColumn = 0;
    shared.FirstVisibleRow = 0;
    shared.PreviewPageRows = 1;
    shared.PreviewPageColumns = 1;
    printing.PageGridRow = 1;
    printing.PageGridColumn = 1;
    printing.OutlinePageNumber = 0;
    // A failure left from an earlier run would otherwise keep the loop from starting.
    printing.FailedPageFile.reset();
    while (!printing.FailedPageFile) {
        ++printing.OutlinePageNumber;
        ShowOutlinePageInProgress(printing.OutlinePageNumber);
        F_PrinterDialog().Label5(1).SetCaption("");
        if (printing.OutlinePageNumber == 1) {
            DrawPictureOutlineTitle();
        }
        DrawPictureOutlinePageNumber(printing.OutlinePageNumber);
        DrawPictureOutlineHeaders();
        DrawPictureOutlineGrid();
        printing.PreviewSheet = DrawPictureOutlineTaskList();
        shared.PreviewPageSheets.SetSheets(printing.PageGridRow, printing.PageGridColumn,
                                           printing.PreviewSheet);
        DoEvents();
        // The task list may have moved the page number on: if page 1 fills three sheets, the list
        // saved 1 and 2 itself, this saves 3, and the next block starts at 4.
        SavePageSheet(printing.OutlinePageNumber);
        if (OutlineRowsRemain()) {
            shared.FirstVisibleRow =
                static_cast<int16_t>(shared.FirstVisibleRow + shared.VisibleRows);
            ++printing.PageGridRow;
            shared.PreviewPageRows = std::max(shared.PreviewPageRows, printing.PageGridRow);
        } else if (OutlineColumnsRemain(maxColumn)) {
            shared.FirstVisibleColumn =
                static_cast<int16_t>(shared.FirstVisibleColumn + shared.VisibleColumns);
            // A new band starts again at the top row, and its pages form the next column of the
            // page grid.
            shared.FirstVisibleRow = 0;
            ++printing.PageGridColumn;
            printing.PageGridRow = 1;
            shared.PreviewPageColumns =
                std::max(shared.PreviewPageColumns, printing.PageGridColumn);
        } else {
            break;
        }
    }
    if (printing.FailedPageFile) {
        ShowMessage("The page picture " + PathTextFromUtf8(printing.FailedPageFile->string()) +
                        " could not be written.",
                    0, "Error");
    }
}

void DrawPictureOutlineTitle() {
    DrawOutlineTitle(PagePicture());
}

void DrawPictureOutlinePageNumber(int16_t page) {
    DrawOutlinePageNumber(PagePicture(), page);
}

void DrawPictureOutlineHeaders() {
    DrawOutlineHeaders(PagePicture(), 0);
}

void DrawPictureOutlineGrid() {
    DrawOutlineGrid(PagePicture());
}

int16_t DrawPictureOutlineTaskList() {
    return DrawOutlineTaskList({PagePicture(), 0, SavePageSheet});
}

std::string FitTextToPictureWidth(std::string_view text, int32_t width) {
    return FitTextToWidth(PagePicture(), text, width);
}

}  // namespace kv
