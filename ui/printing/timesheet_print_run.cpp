/*
 * Runs the time-line through a grid of pages for any target, be it the printer or a picture.
 * RunTimeSheetPages builds the rows, lets the target lay out its page, counts the pages and then
 * calls the target's drawing functions page by page, moving the shared first row and start date
 * between pages. The drawing works from that shared state, so a Snapshot keeps the user's values
 * and puts them back at the end. PrintTimeSheet is the printer's use of the run.
 */
#include "ui/printing/timesheet_print_run.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "forms/f_printer_dialog.h"
#include "model/calendar/time_text.h"
#include "model/calendar/timescale_dates.h"
#include "model/tasks/work_files.h"
#include "platform/date_format.h"
#include "platform/pending_events.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "ui/printing/page_body.h"
#include "ui/printing/page_legend.h"
#include "ui/printing/page_scale_header.h"
#include "ui/printing/print_surfaces.h"
#include "ui/printing/printing_state.h"
#include "ui/timeline/timeline_coordinates.h"
#include "ui/timeline/timeline_state.h"
#include "ui/timesheet/timesheet_loads.h"
#include "ui/timesheet/timesheet_rows.h"
#include "ui/timesheet/timesheet_state.h"

namespace kv {

namespace {

constexpr int16_t kDaysOfYear = 365;

// The week scale is any key the others do not name.
TimelineScale PrintedScale() {
    return ScaleNamedInAnyCase(Shared().ViewKey).value_or(TimelineScale::Week);
}

// The time-line's state the run changes, and the target's font, put back at its end.
class Snapshot {
  public:
    // Has to be made before the target lays out its pages, since the layout already changes the
    // row count. It holds references, so the canvas must outlive it.
    explicit Snapshot(Canvas& canvas)
        : shared_(Shared()),
          sheet_(TimeSheet()),
          canvas_(canvas),
          columns_(shared_.TimeSheetColumns),
          legend_(shared_.TimeSheetLegendWidth),
          rows_(shared_.TimeSheetRowsPerScreen),
          header_(shared_.TimeSheetHeaderRows),
          cursorRow_(sheet_.CursorRow),
          cursorColumn_(sheet_.CursorColumn),
          topRow_(sheet_.FirstShownRow),
          start_(shared_.ViewStartDate),
          fontName_(canvas.FontName()),
          fontSize_(canvas.FontSize()) {}
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    // Runs on each way out of the block in RunTimeSheetPages, a cancelled run and unreadable dates
    // included. A new shared value that the run changes needs a line here and one in the
    // constructor.
    ~Snapshot() {
        shared_.TimeSheetColumns = columns_;
        shared_.TimeSheetLegendWidth = legend_;
        shared_.TimeSheetRowsPerScreen = rows_;
        shared_.TimeSheetHeaderRows = header_;
        sheet_.CursorRow = cursorRow_;
        sheet_.CursorColumn = cursorColumn_;
        sheet_.FirstShownRow = topRow_;
        shared_.ViewStartDate = start_;
        canvas_.SetFontName(fontName_);
        canvas_.SetFontSize(fontSize_);
    }

  private:
    SharedState& shared_;
    TimeSheetState& sheet_;
    Canvas& canvas_;
    float columns_;
    float legend_;
    float rows_;
    float header_;
    int16_t cursorRow_;
    int16_t cursorColumn_;
    int16_t topRow_;
    double start_;
    std::string fontName_;
    double fontSize_;
};

float PageWidth() {
    return Shared().TimeSheetLegendWidth + Shared().TimeSheetColumns;
}

float PageHeight() {
    return Shared().TimeSheetHeaderRows + Shared().TimeSheetRowsPerScreen;
}

// x in time columns from the legend's left edge, y in rows from the header's top, with room
// around the frame for the title band.
void SetPageFrame(Canvas& canvas, float width, float height) {
    // A page of 100 columns by 50 rows spans x from -2 to 102 and y from -5 to 51, so 0, 0 is the
    // frame's corner and not the paper's.
    canvas.Scale(-0.02 * width, -0.1 * height, 1.02 * width, 1.02 * height);
}

double LastTaskEnd() {
    // Stays 0 without tasks; the count of column pages then ends at one.
    double last = 0;
    const int16_t count = Shared().TaskCount;
    for (int16_t task = 1; task <= count; ++task) {
        last = std::max(last, Work().current.tasks.Read(task).End);
    }
    return last;
}

// The first page's date aligned for counting, and the days each column page takes.
struct CountingSteps {
    double first = 0;
    // Must be above 0, because CountTimeSheetPages adds it until the date passes the last one.
    int32_t step = 0;
};

// Used for the count alone; the run moves its start date by PageStep, so a change to one does not
// reach the other.
CountingSteps CountingStepsFrom(double first) {
    const SharedState& shared = Shared();
    switch (PrintedScale()) {
        case TimelineScale::Month:
            return {FirstDayOfMonth(first), DaysInMonth(first)};
        case TimelineScale::Day:
            return {first, 1};
        case TimelineScale::Quarter: {
            const double start = FirstDayOfMonth(first);
            // The timeline's own day count comes first, then the time sheet's, and last the
            // lengths of the three months from the start.
            int32_t step = Timeline().QuarterDayCount;
            if (step == 0 && shared.TimeSheetQuarterDayCount > 0) {
                step = shared.TimeSheetQuarterDayCount;
            }
            // With no quarter drawn yet, the quarter that begins there sets the step.
            if (step <= 0) {
                const std::array<int16_t, 3> months = QuarterMonthDays(start);
                step = months[0] + months[1] + months[2];
            }
            return {start, step};
        }
        case TimelineScale::Year:
            return {FirstDayOfMonth(first), kDaysOfYear * shared.YearsShown};
        case TimelineScale::Week:
            break;
    }
    return {SundayOnOrBefore(first), 7};
}

// The days the view start date moves for the next column page.
int32_t PageStep() {
    const SharedState& shared = Shared();
    switch (PrintedScale()) {
        case TimelineScale::Day:
            return 1;
        case TimelineScale::Quarter:
            // Whole-number division: 365 / 4 gives 91 days.
            return kDaysOfYear / 4;
        case TimelineScale::Year:
            return kDaysOfYear * shared.YearsShown;
        case TimelineScale::Month:
            // No month is longer than 31 days, so the step leaves the month whatever day it starts
            // on.
            return 31;
        case TimelineScale::Week:
            break;
    }
    // In the week scale a page moves on by as many days as it shows columns, with any fraction
    // dropped.
    return static_cast<int32_t>(shared.TimeSheetColumns);
}

// The day scale shows its date and the quarter and year scales show nothing. Week and month leave
// the text to the target, as the printer names one month and the picture may name two.
std::string PeriodCaption(const TimeSheetRunTarget& target) {
    const SharedState& shared = Shared();
    switch (PrintedScale()) {
        case TimelineScale::Day:
            return Platform().dateFormat->Format(static_cast<int32_t>(shared.ViewStartDate));
        case TimelineScale::Quarter:
        case TimelineScale::Year:
            return {};
        case TimelineScale::Week:
        case TimelineScale::Month:
            break;
    }
    return target.daysCaption();
}

void ShowProgress(int16_t page, int32_t pages) {
    F_PrinterDialogForm& dialog = F_PrinterDialog();
    dialog.Label5(0).SetCaption(IntegerText(page));
    dialog.Label5(1).SetCaption(IntegerText(pages));
    // Lets waiting clicks be handled, so that a request to cancel can arrive while the run is
    // busy.
    DoEvents();
}

void PrintPageFont() {
    Printer& printer = ThePrinter();
    const std::string size = TrimBlanks(F_PrinterDialog().Combo4.Text());
    printer.SetFontName(F_PrinterDialog().Combo3.Text());
    printer.Print("");
    printer.SetCurrentX(0);
    printer.SetCurrentY(0);
    // Sizes other than 6 and 10 print at 8, also when the box holds something else.
    printer.SetFontSize(size == "6" ? 6 : size == "10" ? 10 : 8);
    printer.Print("");
    printer.SetCurrentX(0);
    printer.SetCurrentY(0);
}

}  // namespace

// Size 8 gives 45 rows in portrait and 30 in landscape. A size outside the table gives no value,
// and the callers then go on from the row count already in the shared state.
std::optional<float> RowsPerPage() {
    const std::string size = TrimBlanks(F_PrinterDialog().Combo4.Text());
    const bool portrait = F_PrinterDialog().Option2(0).Value();
    struct Rows {
        const char* size;
        float portrait;
        float landscape;
    };
    for (const Rows& rows : {Rows{"6", 50, 40}, Rows{"8", 45, 30}, Rows{"10", 35, 20}}) {
        if (size == rows.size) {
            return portrait ? rows.portrait : rows.landscape;
        }
    }
    return std::nullopt;
}

void SetPrinterPageLayout() {
    const bool portrait = F_PrinterDialog().Option2(0).Value();
    static_cast<void>(ThePrinter().SetOrientation(portrait ? kPortrait : kLandscape));
    if (const std::optional<float> rows = RowsPerPage()) {
        Shared().TimeSheetRowsPerScreen = *rows;
    }
}

// Gives no value only when Select is chosen and one of its dates cannot be read. It reads the row
// count per page, so the target's layout has to come first.
std::optional<TimeSheetPageGrid> CountTimeSheetPages() {
    const SharedState& shared = Shared();
    F_PrinterDialogForm& dialog = F_PrinterDialog();
    double last = LastTaskEnd();
    const int rowsPerPage = std::max(1, static_cast<int>(shared.TimeSheetRowsPerScreen));
    // Never less than one full page, so a short or empty list still gives one row page.
    const int rowsToPrint = std::max<int>(TimeSheet().TimeSheetRowCount, rowsPerPage);
    double first = shared.ViewStartDate;
    if (dialog.Option1(2).Value()) {
        const ShortDateFormat& dates = *Platform().dateFormat;
        const std::optional<int32_t> from = dates.Parse(dialog.Text1(0).Text());
        const std::optional<int32_t> to = dates.Parse(dialog.Text1(1).Text());
        if (!from || !to) {
            return std::nullopt;
        }
        first = *from;
        last = *to;
    }
    const CountingSteps counting = CountingStepsFrom(first);
    TimeSheetPageGrid grid;
    grid.first = counting.first;
    // Rounds up: 100 rows at 45 a page are (100 + 44) / 45 = 3 pages.
    grid.rowPages = ToInt16Clamped((rowsToPrint + rowsPerPage - 1) / rowsPerPage);
    int32_t columns = 1;
    // In weeks, with the last date 20 days after the first, the steps of 7 and 14 add two pages to
    // the first and 21 is past the end, which makes three. A last date that falls on a page's
    // first day still gets that page, and one before the first date leaves a single page.
    for (double date = counting.first + counting.step; date <= last; date += counting.step) {
        ++columns;
    }
    grid.columnPages = dialog.Option1(1).Value() ? int16_t{1} : ToInt16Clamped(columns);
    return grid;
}

// Returns false only when the page count fails on Select's dates; a cancel or a page that
// finishPage refuses still returns true.
bool RunTimeSheetPages(const TimeSheetRunTarget& target) {
    SharedState& shared = Shared();
    TimeSheetState& sheet = TimeSheet();
    F_PrinterDialogForm& dialog = F_PrinterDialog();
    int16_t allSubprojects = ToLowerAscii(shared.CallingFormName) == "f_summary" ? -1 : 0;
    BuildTimeSheetRows(allSubprojects);
    bool result = true;
    {
        // The block ends the snapshot before the rows are built again below, so that build works
        // on the restored state.
        const Snapshot snapshot(target.canvas);
        sheet.FirstShownRow = 1;
        target.layPages();
        // The frame is set here for the legend fit and once more after it, because the page's
        // width includes the legend and has to be read again.
        SetPageFrame(target.canvas, PageWidth(), PageHeight());
        if (F_MAIN1().m1_AutoFitTimeSheetLegend.Checked()) {
            target.fitLegend(ToInt16Clamped(RoundHalfEven(sheet.LegendBaseWidth)));
        }
        const float width = PageWidth();
        const float height = PageHeight();
        SetPageFrame(target.canvas, width, height);
        const std::optional<TimeSheetPageGrid> grid = CountTimeSheetPages();
        if (!grid) {
            result = false;
        } else {
            // Select prints the chosen range, from its first date aligned for the scale.
            if (dialog.Option1(2).Value()) {
                shared.ViewStartDate = grid->first;
            }
            const auto rowsPerPage = static_cast<int16_t>(shared.TimeSheetRowsPerScreen);
            // Goes down the rows of a column page before moving on in time: two by two pages come
            // as r1 c1, r2 c1, r1 c2, r2 c2. The page number counts straight through.
            for (int16_t page = 1, row = 1, column = 1;; ++page) {
                DoEvents();
                // Loads that cannot be built leave the page without them.
                RebuildTimeSheetLoads();
                if (Printing().TimeSheetPrintCancel == -1) {
                    break;
                }
                const std::string label =
                    "Page r" + NumberTextTrimmed(row) + ", c" + NumberTextTrimmed(column);
                ShowProgress(page, grid->rowPages * grid->columnPages);
                target.setPageFont();
                target.drawHeader();
                target.drawRowNames();
                // A copy goes to the body, so ViewStartDate moves only by the page step below.
                double pageDate = shared.ViewStartDate;
                target.drawBody(pageDate);
                target.drawTitle(width, height, PeriodCaption(target), label);
                if (!target.finishPage(page, row, column)) {
                    break;
                }
                if (row < grid->rowPages) {
                    // At 45 rows a page, the pages start at rows 1, 46 and 91.
                    sheet.FirstShownRow = static_cast<int16_t>(sheet.FirstShownRow + rowsPerPage);
                    ++row;
                } else if (column < grid->columnPages) {
                    // A new column page starts again from the top row.
                    sheet.FirstShownRow = 1;
                    shared.ViewStartDate += PageStep();
                    ++column;
                    row = 1;
                } else {
                    break;
                }
            }
            // Reached after a cancel or a refused page as well, so a print job that was begun is
            // still ended.
            target.finishRun();
        }
    }
    // The rows go back to the build without all subprojects, whichever form called the run.
    allSubprojects = 0;
    BuildTimeSheetRows(allSubprojects);
    return result;
}

bool PrintTimeSheet() {
    Printer& printer = ThePrinter();
    // The Snapshot covers the printer's font but not its orientation, so that is kept here.
    const int16_t orientation = printer.Orientation();
    const bool result = RunTimeSheetPages({
        .canvas = printer,
        .layPages = SetPrinterPageLayout,
        .fitLegend = AutoFitPrinterLegend,
        .setPageFont = PrintPageFont,
        .drawHeader = PrintScaleHeader,
        .drawRowNames = PrintRowNames,
        .drawBody = PrintTimeSheetBody,
        .drawTitle = PrintTitleBlock,
        .daysCaption = [] { return FormatTimescaleLabel(Shared().ViewStartDate, "MMM YYYY"); },
        .finishPage =
            [&printer](int16_t, int16_t, int16_t) {
                printer.NewPage();
                return true;
            },
        .finishRun =
            [&printer] {
                // A job that fails to go out is told in a message and leaves the result as it is.
                if (const Status sent = printer.EndDoc(); !sent) {
                    ShowMessage("The time-line was not printed: " + sent.error(), 0, "Error");
                }
            },
    });
    // Put back only after the job has ended. It is also needed when the dates were unreadable,
    // since the layout turns the page before the count.
    static_cast<void>(printer.SetOrientation(orientation));
    return result;
}

}  // namespace kv
