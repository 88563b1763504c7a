/*
 * Draws the time-line's pages into one picture box and saves it as a file after each page.
 * SaveTimeSheetPagePictures settles the destination first, then hands RunTimeSheetPages the
 * drawing functions and a finishPage step that writes the file. The same box serves every page, so
 * a page has to be saved before the next one starts. The page counts gathered on the way are left
 * in the shared state.
 */
#include "ui/printing/timesheet_page_pictures.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "app/message_box.h"
#include "app/page_setup.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/cp1252.h"
#include "forms/f_main1.h"
#include "forms/f_printer_dialog.h"
#include "model/calendar/time_text.h"
#include "platform/color.h"
#include "platform/pending_events.h"
#include "platform/picture_file.h"
#include "ui/printing/page_body.h"
#include "ui/printing/page_legend.h"
#include "ui/printing/page_picture_font.h"
#include "ui/printing/page_scale_header.h"
#include "ui/printing/print_surfaces.h"
#include "ui/printing/printing_state.h"
#include "ui/printing/timesheet_print_run.h"

namespace kv {

namespace {

constexpr double kPageHeightTwips = 10000;

void SetPictureFont() {
    PictureBox& picture = PagePicture();
    const PictureFont font = PictureFontFor(TrimBlanks(F_PrinterDialog().Combo4.Text()));
    picture.SetFontName(font.name);
    DoEvents();
    picture.SetFontSize(font.size);
}

// A clean white page in the page's font, the position at the frame's corner.
void StartPicturePage() {
    PictureBox& picture = PagePicture();
    picture.SetVisible(false);
    picture.SetBackColor(QBColor(Palette::White));
    picture.Print("");
    picture.SetCurrentX(0);
    picture.SetCurrentY(0);
    SetPictureFont();
    picture.Print("");
    picture.SetCurrentX(0);
    picture.SetCurrentY(0);
    DoEvents();
}

// The month the page begins in, and the one 30 days on when it differs.
std::string SpanCaption() {
    // A start on 1 January reaches 31 January and gives one month; a start on 2 January reaches 1
    // February and gives two.
    const double start = Shared().ViewStartDate;
    const std::string from = FormatTimescaleLabel(start, "MMM YYYY");
    const std::string to = FormatTimescaleLabel(start + 30, "MMM YYYY");
    return from == to ? from : from + " -> " + to;
}

}  // namespace

// At scale 1 a landscape page is 10000 high and 10000 * 11 / 8.5 = 12941 wide. Portrait swaps the
// two sides, giving 10000 wide and 12941 high. The box keeps its left and top.
void SizePagePicture(float scale) {
    double height = scale * kPageHeightTwips;
    double width = height * 11 / 8.5;
    std::string& orientation = Shared().Options.PageOrientation;
    if (F_PrinterDialog().Option2(1).Value()) {
        orientation = "landscape";
    } else {
        width = width * 8.5 / 11;
        height = height * 11 / 8.5;
        orientation = "portrait";
    }
    PictureBox& picture = PagePicture();
    picture.Move(picture.Left(), picture.Top(), width, height);
}

void SetPicturePageRows() {
    SharedState& shared = Shared();
    // A font size without a row count of its own scales the count already there. The run's
    // Snapshot puts that count back afterwards, so the next run does not scale a scaled one.
    const float rows = RowsPerPage().value_or(shared.TimeSheetRowsPerScreen);
    // Rounded down to whole rows: 45 rows at a scale of 1.5 are 67.5 and become 67.
    shared.TimeSheetRowsPerScreen = std::floor(rows * PictureScale(shared.Options.PageSize));
}

bool SaveTimeSheetPagePictures(float scale, int16_t mode) {
    PictureBox& picture = PagePicture();
    picture.SetEnabled(true);
    PrintingState& printing = Printing();
    if (mode == kPageFileMode) {
        // Closing the file choice without a file ends here, before the destination or the page
        // counts are touched.
        std::optional<PageImageDestination> chosen = ChoosePageImageFile();
        if (!chosen) {
            return true;
        }
        printing.Destination = std::move(*chosen);
    } else {
        printing.Destination = PreparePreviewDestination("time");
    }
    SharedState& shared = Shared();
    // Both counts start at 1 and finishPage raises them to the highest row and column saved; a run
    // of 2 by 3 pages ends with 2 and 3.
    shared.PreviewPageRows = 1;
    shared.PreviewPageColumns = 1;
    std::optional<std::filesystem::path> failed;
    const bool result = RunTimeSheetPages({
        .canvas = picture,
        .layPages =
            [scale] {
                SizePagePicture(scale);
                SetPicturePageRows();
            },
        .fitLegend = AutoFitPictureLegend,
        .setPageFont = StartPicturePage,
        .drawHeader = DrawPictureScaleHeader,
        .drawRowNames = DrawPictureRowNames,
        .drawBody = DrawPictureBody,
        .drawTitle = DrawPictureTitleBlock,
        .daysCaption = SpanCaption,
        .finishPage =
            [&](int16_t page, int16_t row, int16_t column) {
                const std::filesystem::path file = PageImageFile(printing.Destination, page);
                const bool saved = SavePicture(picture, file, printing.Destination.Others).ok();
                DoEvents();
                shared.PreviewPageRows = std::max(shared.PreviewPageRows, row);
                shared.PreviewPageColumns = std::max(shared.PreviewPageColumns, column);
                // The user's pages stop at one that cannot be written; the preview's go on.
                if (!saved && mode == kPageFileMode) {
                    failed = file;
                    return false;
                }
                return true;
            },
        .finishRun =
            [&shared] {
                // Each page of the grid is a single sheet. The loops need the final counts, so
                // they wait for the end of the run.
                for (int row = 1; row <= shared.PreviewPageRows; ++row) {
                    for (int column = 1; column <= shared.PreviewPageColumns; ++column) {
                        shared.PreviewPageSheets.SetSheets(row, column, 1);
                    }
                }
            },
    });
    // Told only after RunTimeSheetPages has returned and put the time-line's state back. The
    // result stays true, as false is kept for dates that cannot be read.
    if (failed) {
        ShowMessage(
            "The page picture " + PathTextFromUtf8(failed->string()) + " could not be written.", 0,
            "Error");
    }
    return result;
}

}  // namespace kv
