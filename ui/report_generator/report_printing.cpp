/*
 * Prints the stored report as one document, on a scale that makes the area inside the margins 80
 * columns by 60 rows. The job reads the column heading once, then prints pages numbered from 0;
 * each page goes on from the store line and column stops the one before it left, so pages must be
 * printed in order. Fonts are set on the printer as a side effect of measuring, and the text that
 * follows relies on the font set last. The printer's own settings are saved before the job and put
 * back after the document has ended.
 */
#include "ui/report_generator/report_printing.h"

#include <string>

#include "app/message_box.h"
#include "app/please_wait.h"
#include "app/report_date.h"
#include "app/shared_state.h"
#include "app/text_translation.h"
#include "base/numbers.h"
#include "forms/f_report_generator.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "ui/report_generator/report_page_frame.h"
#include "ui/report_generator/report_pages.h"
#include "ui/report_generator/report_state.h"

namespace kv {

namespace {

// The page grid inside the margins: 80 columns by 60 rows.
constexpr double kGridWidth = 80;
constexpr double kGridHeight = 60;
constexpr int kFramePen = 4;
// Where the title's box ends and the date's begins.
constexpr double kDateColumn = 60;

struct PrinterSettings {
    Font font;
    int16_t orientation;
    Canvas::SavedScale scale;
    int drawWidth;
};

PrinterSettings SavePrinterSettings(const Printer& printer) {
    return {printer.GetFont(), printer.Orientation(), printer.SaveScale(), printer.DrawWidth()};
}

void RestorePrinterSettings(Printer& printer, const PrinterSettings& saved) {
    printer.SetFont(saved.font);
    static_cast<void>(printer.SetOrientation(saved.orientation));
    printer.RestoreScale(saved.scale);
    printer.SetDrawWidth(saved.drawWidth);
}

double Nearest(double value) {
    return RoundHalfEven(value);
}

class ReportPrintJob {
  public:
    // The page frame is taken from the window once, before the job lets events run, and serves all
    // pages.
    ReportPrintJob(Printer& printer, const ReportLineStore& store)
        : printer_(printer), store_(store), frame_(PageFrameOfWindow()) {}

    void Run() {
        static_cast<void>(printer_.SetOrientation(kPortrait));
        SetPageGrid();
        DoEvents();
        count_ = store_.LineCount();
        heading_ = ReadReportHeading(store_, count_);
        // The body begins after the heading with the stops in force there; PrintPage moves both on
        // from page to page.
        next_ = heading_.lastLine + 1;
        stops_ = heading_.stops;
        for (int page = 0;; ++page) {
            if (!PrintPage(page)) {
                break;
            }
            printer_.NewPage();
        }
        printer_.NewPage();
    }

  private:
    void SetPageGrid() {
        const OptionState& margins = Shared().Options;
        const double pageHeight = Nearest(printer_.PageHeight() / 14.4);
        const double pageWidth = Nearest(printer_.PageWidth() / 14.4);
        const double innerWidth = pageWidth - margins.ReportMarginLeft - margins.ReportMarginRight;
        const double innerHeight =
            pageHeight - margins.ReportMarginTop - margins.ReportMarginBottom;
        // The margins lie outside the grid, so left and top are negative. With a page width of 850
        // and side margins of 50, the inner width is 750: left is -80 * 50 / 750, rounded to -5,
        // and right is 80 + 5 = 85.
        left_ = Nearest(-kGridWidth * margins.ReportMarginLeft / innerWidth);
        right_ = kGridWidth + Nearest(kGridWidth * margins.ReportMarginRight / innerWidth);
        top_ = Nearest(-kGridHeight * margins.ReportMarginTop / innerHeight);
        bottom_ = kGridHeight + Nearest(kGridHeight * margins.ReportMarginBottom / innerHeight);
        printer_.Scale(left_, top_, right_, bottom_);
    }

    // Leaves the style's font set on the printer, so text printed next comes out in it. Call it
    // before printing a block and again whenever the style changes. The height is in grid rows, as
    // the page scale is in force.
    double LineHeight(const TextStyle& style) {
        SetPrinterFont(style);
        return printer_.TextHeight("A");
    }

    void PrintAt(double x, double y, const std::string& text) {
        printer_.SetCurrentX(x);
        printer_.SetCurrentY(y);
        printer_.PrintOnLine(text);
    }

    // A block's text in the printer's font, cut to keep the column before the box's right
    // frame as clear as the one after its left frame.
    void PrintInBox(double x, double y, const std::string& text, double boxRight) {
        // From column 1 in a box that ends at 60 the room is 58, which leaves column 59 clear. A
        // grid unit is one column wide, so TextWidth can be compared with the room directly.
        const int room = static_cast<int>(boxRight - x) - 1;
        PrintAt(x, y, CutToRoom(text, room, printer_.TextWidth(text)));
    }

    void FrameBox(double x1, double y1, double x2, double y2) {
        printer_.SetDrawWidth(kFramePen);
        printer_.Line(x1, y1, x2, y2, std::nullopt, LineShape::Box);
        // The pen goes back to 1 so that grid lines between body rows stay thinner than the
        // frames.
        printer_.SetDrawWidth(1);
    }

    // Prints the page's frames, heading and body lines; false once the report has ended.
    bool PrintPage(int page) {
        printer_.Scale(left_, top_, right_, bottom_);
        DoEvents();
        const OptionState& options = Shared().Options;
        // A height left at 0 means the block is not shown on this page; the positions below are
        // sums of these heights, so the body then takes up its space.
        double title = 0;
        if (frame_.ShowsTitle(page)) {
            title = LineHeight(options.TitleTextStyle);
            PrintInBox(1, 0.1 * title, frame_.title, kDateColumn);
            FrameBox(0, 0, kDateColumn, 1.2 * title);
            FrameBox(kDateColumn, 0, kGridWidth, 1.2 * title);
            PrintAt(kDateColumn + 1, 0.1 * title,
                    "Date: " + DefaultDateText(Platform().clock->Today()));
        }
        double header = 0;
        if (frame_.ShowsHeader(page)) {
            header = LineHeight(options.HeaderTextStyle);
            for (int l = 1; l <= frame_.headerCount; ++l) {
                PrintInBox(1, 1.2 * title + 1.2 * (l - 1) * header + 0.1 * header,
                           frame_.HeaderLine(l), kGridWidth);
            }
            FrameBox(0, 1.2 * title, kGridWidth, 1.2 * title + 1.2 * frame_.headerCount * header);
        }
        double footer = 0;
        if (frame_.ShowsFooter(page)) {
            footer = LineHeight(options.FooterTextStyle);
            for (int l = 1; l <= frame_.footerCount; ++l) {
                PrintInBox(1,
                           kGridHeight - 1.2 * footer * (frame_.footerCount - l + 1) + 0.1 * footer,
                           " " + frame_.FooterLine(l), kGridWidth);
            }
            FrameBox(0, kGridHeight - 1.2 * frame_.footerCount * footer, kGridWidth, kGridHeight);
        }
        bodyTop_ = 1.2 * title + 1.2 * frame_.headerCount * header;
        FrameBox(0, bodyTop_, kGridWidth, kGridHeight - 1.2 * frame_.footerCount * footer);
        // This must follow the title, header and footer, since it also switches the printer to the
        // body's font for the heading and body lines.
        row_ = LineHeight(options.DataScreenTextStyle);
        // The last row that fits. With a row height of 1 and no title, header or footer, 59 / 1.2
        // rounds to 49; row 49 runs from 58.8 to 60 and so ends on the bottom frame.
        const double lastRow = Nearest((59 - 1.2 * frame_.footerCount * footer - 1.2 * title -
                                        1.2 * frame_.headerCount * header) /
                                       (1.2 * row_));
        for (size_t r = 0; r < heading_.lines.size(); ++r) {
            PrintPlainLine(heading_.lines[r].text, heading_.lines[r].stops, static_cast<int>(r));
        }
        // Covers an empty store and one with nothing after its heading lines: the page has its
        // frames and whatever heading there is, and the report ends.
        if (heading_.lastLine >= count_) {
            return false;
        }
        // Past the check above the heading has its full three lines, on rows 0 to 2, so the body
        // starts on row 3.
        int i = 3;
        while (next_ <= count_) {
            const int32_t handled = next_++;
            const std::string line = store_.Line(handled);
            if (frame_.gridLines) {
                printer_.Line(0, RowTop(i), kGridWidth, RowTop(i));
            }
            const ReportLineKind kind = KindOfReportLine(line);
            if (kind == ReportLineKind::ColumnStops) {
                stops_ = ReadColumnStops(line);
            } else if (kind == ReportLineKind::Coded) {
                // i already points at the next free row, so the coded text goes on row i - 1,
                // beside the plain line printed before it.
                PrintCodedLine(line, i - 1);
            } else {
                PrintPlainLine(line, stops_, i);
                ++i;
            }
            // Tested before the full-page check, so a report whose last line just fills a page
            // does not start another one.
            if (handled == count_) {
                return false;
            }
            if (kind != ReportLineKind::ColumnStops && i > lastRow) {
                return true;
            }
        }
        return false;
    }

    // Rows are 1.2 line heights apart, counted from the top of the body frame; the print methods
    // add a tenth of a line to keep text off the grid line.
    double RowTop(int row) const { return bodyTop_ + 1.2 * row * row_; }

    void PrintPlainLine(const std::string& line, const ColumnStops& stops, int row) {
        for (const ReportField& field : PlainLineFields(line, stops)) {
            PrintAt(field.column, RowTop(row) + 0.1 * row_, field.text);
        }
    }

    void PrintCodedLine(const std::string& line, int row) {
        const std::optional<CodedLineText> coded = ReadCodedLine(line, stops_);
        // An unreadable coded line, or one with column 0, is left out and the page goes on.
        if (!coded || coded->column == 0) {
            return;
        }
        PrintAt(coded->column, RowTop(row) + 0.1 * row_,
                CutToRoom(coded->text, coded->room, printer_.TextWidth(coded->text)));
    }

    Printer& printer_;
    const ReportLineStore& store_;
    ReportPageFrame frame_;
    int32_t count_ = 0;
    ReportHeading heading_;
    int32_t next_ = 1;
    ColumnStops stops_;
    double left_ = 0, top_ = 0, right_ = kGridWidth, bottom_ = kGridHeight;
    double bodyTop_ = 0;
    double row_ = 1;
};

}  // namespace

void PrintReport() {
    F_ReportGeneratorForm& window = F_ReportGenerator();
    // Starts as the failure for a missing printer and is replaced by the result of EndDoc when
    // there is one, so one check below serves both cases.
    Status sent = Error{"No printer is installed."};
    {
        // The block ends the wait box before a message can be shown.
        const PleaseWait box(&window, window.Combo1.Text(), TranslateText("Printing Report"));
        DoEvents();
        if (Printer* printer = Platform().printer; printer != nullptr) {
            const PrinterSettings saved = SavePrinterSettings(*printer);
            ReportPrintJob(*printer, ReportGenerator().Store).Run();
            // The document is ended before the settings are put back, so the restored font and
            // scale cannot touch its pages.
            sent = printer->EndDoc();
            RestorePrinterSettings(*printer, saved);
        }
    }
    DoEvents();
    if (!sent) {
        ShowMessage("The report was not printed: " + sent.error(), 0, "Error");
    }
}

}  // namespace kv
