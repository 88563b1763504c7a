/*
 * Prints the chart page by page by borrowing the view's own state. For each page PrintGanttChart
 * checks the paper, lets SetPageLayout write that page's counts and pane places into GanttState,
 * and has PrintGanttPage run the painters, which read them there. It then moves FirstColumn across
 * the span and, at its end, FirstRow down to the next band. The screen's counts are saved before
 * the first check and put back before the closing redraw.
 */
#include "ui/gantt/gantt_print_job.h"

#include "app/message_box.h"
#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "forms/f_printer_dialog2.h"
#include "model/planning/planning_state.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "ui/gantt/gantt_day_scale.h"
#include "ui/gantt/gantt_frame.h"
#include "ui/gantt/gantt_state.h"
#include "ui/gantt/gantt_task_list.h"
#include "ui/gantt/gantt_week_scale.h"

namespace kv {

namespace {

constexpr char kPrinterFailure[] = "The Connected Printer Does Not Support Needed Functionality";

// One line of the paper table: the codes that share a page size, and that size for each
// orientation.
struct PaperRow {
    std::initializer_list<int16_t> codes;
    GanttPageSize portrait;
    GanttPageSize landscape;
};

// The view's counts and pane places for the page that starts at the first column.
void SetPageLayout(const GanttPageSize& paper, Printer& printer) {
    GanttState& gantt = Gantt();
    const F_MAIN1Form& form = F_MAIN1();
    const int16_t listWidth = static_cast<int16_t>(form.HScroll3.Value());
    const bool firstPage = gantt.FirstColumn <= 1;
    // On paper of 22 columns with a list 7 wide, the first page of a band gets 22 - (7 - 5) = 20
    // columns and a later one 22 + 5 = 27.
    gantt.VisibleColumns = GanttPageColumns(gantt.FirstColumn, paper.columns, listWidth);
    gantt.VisibleRows = paper.rows;
    gantt.ListLeft = RoundedGanttPlace(form.Picture5.Left());
    gantt.ListWidth = RoundedGanttPlace(form.Picture5.Width());
    gantt.ListTop = RoundedGanttPlace(form.Picture5.Top());
    // Later pages have no task list, so the header and the bars start where the list would have
    // been.
    gantt.ScaleLeft = RoundedGanttPlace(firstPage ? form.Picture6.Left() : form.Picture5.Left());
    gantt.ScaleTop = RoundedGanttPlace(form.Picture6.Top());
    gantt.BarsLeft = RoundedGanttPlace(firstPage ? form.Picture7.Left() : form.Picture5.Left());
    gantt.BarsTop = RoundedGanttPlace(form.Picture7.Top());
    // The scale uses the default list width whatever the real one is: a list of 7 with 20 columns
    // and a later page's 27 columns both fill the same 27 cells, so a cell keeps its size from
    // page to page.
    printer.Scale(-10, -10, kGanttCell * (paper.columns + kGanttDefaultListWidth) + 60,
                  kGanttCell * (paper.rows + 2) + 30);
}

void ShowPageNumbers(int16_t page, int pageCount) {
    F_PrinterDialog2Form& dialog = F_PrinterDialog2();
    dialog.Label5(0).SetCaption(std::to_string(page));
    dialog.Label5(1).SetCaption(std::to_string(pageCount));
}

}  // namespace

GanttPageSize GanttPageSizeOf(int16_t paperCode, int16_t orientation) {
    static const PaperRow kPapers[] = {
        {{paper::kLetter, paper::kLetterSmall, paper::kA4}, {22, 26, {}}, {30, 20, {}}},
        {{paper::kLegal}, {22, 33, {}}, {40, 20, {}}},
        {{paper::kTabloid, paper::kA3, paper::k11x17}, {30, 40, {}}, {49, 26, {}}},
        {{paper::kCSheet}, {49, 52, {}}, {65, 40, {}}},
    };
    for (const PaperRow& row : kPapers) {
        for (const int16_t code : row.codes) {
            if (code == paperCode) {
                return orientation == kPortrait ? row.portrait : row.landscape;
            }
        }
    }
    // These two sizes are known but refused with their own text; a code found nowhere gets the
    // general refusal below.
    if (paperCode == paper::kDSheet || paperCode == paper::kESheet) {
        return {0, 0, "Maximum Page Size Supported is 'C'."};
    }
    return {0, 0, "This Page Size Not Supported."};
}

// Overwrites the view's counts when the paper is accepted, so a caller that needs the screen's
// counts must save them first. On a refusal they stay as they were.
int16_t CheckGanttPageSize() {
    const Printer& printer = *Platform().printer;
    const GanttPageSize size = GanttPageSizeOf(printer.PaperSize(), printer.Orientation());
    if (!size.refusal.empty()) {
        ShowMessage(size.refusal, 0, "");
        return 0;
    }
    GanttState& gantt = Gantt();
    gantt.VisibleColumns = size.columns;
    gantt.VisibleRows = size.rows;
    return -1;
}

int16_t GanttPageColumns(int16_t firstColumn, int16_t paperColumns, int16_t listWidth) {
    if (firstColumn <= 1) {
        return static_cast<int16_t>(paperColumns - (listWidth - kGanttDefaultListWidth));
    }
    return static_cast<int16_t>(paperColumns + kGanttDefaultListWidth);
}

// Repeats the stepping of PrintGanttChart's loop, so a change to one needs the same change in the
// other. With 22 columns, a list of 5 and a span of 60, pages start at columns 1, 23 and 50; with
// 26 rows and 60 outline rows, bands start at rows 1, 27 and 53, which makes 9 pages. The paper
// must be an accepted one, since with no rows the band loop would not advance.
int GanttPageCount(const GanttPageSize& paper, int16_t listWidth, double spanColumns,
                   int16_t outlineRows) {
    int columnPages = 1;
    for (int first = 1;;) {
        const int16_t columns =
            GanttPageColumns(static_cast<int16_t>(first), paper.columns, listWidth);
        if (first > spanColumns - columns) {
            break;
        }
        first += columns;
        ++columnPages;
    }
    int bands = 1;
    for (int firstRow = 1; firstRow <= outlineRows - paper.rows; firstRow += paper.rows) {
        ++bands;
    }
    return columnPages * bands;
}

void PrintGanttPage(int16_t& page) {
    Printer& printer = *Platform().printer;
    // This must agree with the first-page test in SetPageLayout, or the header and bars would be
    // drawn over the list.
    const bool withList = Gantt().FirstColumn < 2;
    if (withList) {
        PrintGanttTaskList();
    }
    if (GanttShowsDays()) {
        PrintGanttDayScale();
        PrintGanttDayBars(page);
    } else {
        PrintGanttWeekScale();
        PrintGanttWeekBars(page);
    }
    printer.NewPage();
}

void PrintGanttChart() {
    GanttState& gantt = Gantt();
    const SharedState& shared = Shared();
    Printer& printer = *Platform().printer;
    // Both counts are overwritten for every page, so the screen's are kept here for the end of the
    // job.
    const int16_t screenColumns = gantt.VisibleColumns;
    const int16_t screenRows = gantt.VisibleRows;
    bool failed = false;
    int16_t page = 0;
    gantt.FirstRow = 1;
    if (CheckGanttPageSize() == -1) {
        const int16_t listWidth = static_cast<int16_t>(F_MAIN1().HScroll3.Value());
        const double span = GanttSpanColumns();
        const int16_t outlineRows = Planning().OutlineRowCount;
        const int pageCount =
            GanttPageCount(GanttPageSizeOf(printer.PaperSize(), printer.Orientation()), listWidth,
                           span, outlineRows);
        gantt.FirstColumn = 1;
        for (;;) {
            ++page;
            ShowPageNumbers(page, pageCount);
            DoEvents();
            if (printer.Orientation() != shared.ChartPrintOrientation) {
                failed |= !printer.SetOrientation(shared.ChartPrintOrientation);
            }
            // Checked again for each page, because the orientation may just have changed and
            // SetPageLayout has replaced the paper's column count with the last page's own.
            if (CheckGanttPageSize() != -1) {
                break;
            }
            // Copied before SetPageLayout changes VisibleColumns; the row step below needs the
            // paper's figures too.
            const GanttPageSize paper{gantt.VisibleColumns, gantt.VisibleRows, {}};
            SetPageLayout(paper, printer);
            printer.SetFontName(shared.ChartPrintFontName);
            printer.SetFontSize(shared.ChartPrintFontSize);
            DoEvents();
            PrintGanttPage(page);
            DoEvents();
            // Looked at only after a page is finished, so a cancel never leaves a page half drawn.
            if (shared.ChartPrintCancel == -1) {
                break;
            }
            // VisibleColumns is here the count of the page just printed, so the next page starts
            // right after its last column.
            if (gantt.FirstColumn <= span - gantt.VisibleColumns) {
                gantt.FirstColumn = static_cast<int16_t>(gantt.FirstColumn + gantt.VisibleColumns);
            } else if (gantt.FirstRow <= outlineRows - paper.rows) {
                // The next band of rows, from the first column.
                gantt.FirstRow = static_cast<int16_t>(gantt.FirstRow + paper.rows);
                gantt.FirstColumn = 1;
            } else {
                break;
            }
        }
        // Also reached after a cancel or a paper refused in mid-job, so a document that was begun
        // is ended.
        failed |= !printer.EndDoc();
    }
    // Put back before the redraw, which paints with these counts and records the holders' places
    // over those of the last page.
    gantt.VisibleColumns = screenColumns;
    gantt.VisibleRows = screenRows;
    if (failed) {
        ShowMessage(kPrinterFailure, 0, "Error");
    }
    gantt.FirstColumn = 1;
    gantt.FirstRow = 1;
    RedrawGanttChart();
}

}  // namespace kv
