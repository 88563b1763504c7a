/*
 * Checks the printing of the Gantt chart: how many columns and rows a paper size holds, how many
 * pages a chart needs, what goes on a page, and how a job ends when the paper is refused, the user
 * cancels or the printer fails. Pages are printed in bands, one set of rows at a time from left to
 * right, and the task list stands on the first page of a band. The page routines read the same
 * GanttState as the screen does, so PrintGanttChart has to put the view's values back afterwards.
 * Some tests use that to call a page routine directly on a state they wrote themselves.
 */
#include "ui/gantt/gantt_print_job.h"

#include <gtest/gtest.h>

#include "forms/f_printer_dialog2.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "tests/ui/gantt/gantt_fixture.h"
#include "ui/gantt/gantt_day_scale.h"
#include "ui/gantt/gantt_panes.h"
#include "ui/gantt/gantt_week_scale.h"

namespace kv::test {
namespace {

constexpr char kPrinterFailure[] = "The Connected Printer Does Not Support Needed Functionality";

class GanttPrinting : public GanttTest {
  protected:
    GanttPrinting() {
        PrinterInfo printer;
        printer.deviceName = "Office";
        // The D sheet is offered so that a test can choose it and have the chart code, not the
        // printer, turn it down.
        printer.paperSizes = {paper::kLetter, paper::kA4, paper::kDSheet, paper::kEnvelope10};
        printer.fonts = {"Courier", "Arial"};
        printer.orientation = kLandscape;
        program_.Windows().printers.Install(printer);
        EXPECT_TRUE(ThePrinter().SelectPrinter("Office"));
        Shared().ChartPrintOrientation = kLandscape;
        Shared().ChartPrintFontName = "Arial";
        // A job stops once this is nonzero, so it is cleared before a test begins.
        Shared().ChartPrintCancel = 0;
    }

    static Printer& ThePrinter() { return *Platform().printer; }
    const std::vector<PrintedDocument>& Documents() {
        return program_.Windows().printers.Documents();
    }

    // 45 tasks, one a row, over 100 days of 20 columns a screen.
    void OpenHundredDaysOfFortyFiveRows() {
        std::vector<TaskPlan> tasks;
        for (int16_t row = 0; row < 45; ++row) {
            // 91 days end 90 days after the start; four screens of 20 cover 80, so the span
            // becomes 100.
            tasks.push_back(Dated("Task " + std::to_string(row + 1), row, Date(2024, 3, 15),
                                  row == 1 ? 91 : 1));
        }
        Open(tasks);
        ShowView();
    }
};

struct PaperCase {
    const char* name;
    int16_t code;
    int16_t orientation;
    int16_t columns;
    int16_t rows;
    const char* refusal;
};

class GanttPaperSizes : public GanttPrinting, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(GanttPaperSizes, GiveColumnsAndRowsOrTheRefusal) {
    const PaperCase& c = GetParam();
    const GanttPageSize size = GanttPageSizeOf(c.code, c.orientation);
    EXPECT_EQ(size.columns, c.columns);
    EXPECT_EQ(size.rows, c.rows);
    EXPECT_EQ(size.refusal, c.refusal);
}

// A refused size has no columns and no rows, and the reason is in the text; for an accepted size
// the text is empty.
INSTANTIATE_TEST_SUITE_P(
    Papers, GanttPaperSizes,
    ::testing::Values(PaperCase{"LetterPortrait", paper::kLetter, kPortrait, 22, 26, ""},
                      PaperCase{"A4Landscape", paper::kA4, kLandscape, 30, 20, ""},
                      PaperCase{"LegalPortrait", paper::kLegal, kPortrait, 22, 33, ""},
                      PaperCase{"LegalLandscape", paper::kLegal, kLandscape, 40, 20, ""},
                      PaperCase{"A3Landscape", paper::kA3, kLandscape, 49, 26, ""},
                      PaperCase{"CSheetPortrait", paper::kCSheet, kPortrait, 49, 52, ""},
                      PaperCase{"DSheet", paper::kDSheet, kLandscape, 0, 0,
                                "Maximum Page Size Supported is 'C'."},
                      PaperCase{"ESheet", paper::kESheet, kPortrait, 0, 0,
                                "Maximum Page Size Supported is 'C'."},
                      PaperCase{"Envelope", paper::kEnvelope10, kPortrait, 0, 0,
                                "This Page Size Not Supported."}),
    RowName<PaperCase>);

// The columns of a page size are meant for a list 5 wide. The first page holds 22 + 5 - 20 = 7
// columns beside a list of 20, and a page that starts further right has no list and holds 22 + 5 =
// 27. With a list of 5 the first page keeps its 30.
TEST_F(GanttPrinting, AFirstPageGivesTheListItsColumns) {
    EXPECT_EQ(GanttPageColumns(1, 22, 20), 7);
    EXPECT_EQ(GanttPageColumns(8, 22, 20), 27);
    EXPECT_EQ(GanttPageColumns(1, 30, 5), 30);
}

TEST_F(GanttPrinting, ThePageCountIsWhatTheBandWalkPrints) {
    const GanttPageSize letter = GanttPageSizeOf(paper::kLetter, kLandscape);
    // The first page across takes 30 days and the next two 35 each, which makes exactly 100; 45
    // rows need three bands of 20, so 3 * 3 = 9 pages. In weeks the chart is about 14.3 columns
    // wide and needs one page a band. One column and one row too many, 31 and 21, turn a single
    // page into four.
    EXPECT_EQ(GanttPageCount(letter, 5, 100, 45), 9);
    EXPECT_EQ(GanttPageCount(letter, 5, 100.0 / 7, 45), 3);
    EXPECT_EQ(GanttPageCount(letter, 5, 30, 20), 1);
    EXPECT_EQ(GanttPageCount(letter, 5, 31, 21), 4);
}

TEST_F(GanttPrinting, PrintsBandsOfPagesWithTheListOnEachBandsFirstPage) {
    OpenHundredDaysOfFortyFiveRows();
    PrintGanttChart();
    ASSERT_EQ(Documents().size(), 1U);
    const std::vector<PrintedPage>& pages = Documents()[0].pages;
    ASSERT_EQ(pages.size(), 9U);
    F_PrinterDialog2Form& dialog = F_PrinterDialog2();
    EXPECT_EQ(dialog.Label5(0).Caption(), "9");
    EXPECT_EQ(dialog.Label5(1).Caption(), "9");
    for (size_t index = 0; index < pages.size(); ++index) {
        bool listed = false;
        bool labelled = false;
        for (const DrawItem& item : pages[index].items) {
            if (const auto* text = std::get_if<DrawnText>(&item)) {
                // List entries are recognized by their two leading spaces together with the word
                // Task.
                listed |=
                    text->text.rfind("  ", 0) == 0 && text->text.find("Task") != std::string::npos;
                labelled |= text->text == "Page " + std::to_string(index + 1);
            }
        }
        // With three pages a band, the indexes 0, 3 and 6 begin one, and the other pages must be
        // without the list.
        EXPECT_EQ(listed, index % 3 == 0) << "page " << index + 1;
        EXPECT_TRUE(labelled) << "page " << index + 1;
    }
    const GanttState& gantt = Gantt();
    // These are the values of the screen at level 1; the job worked with the wider and taller
    // pages in between.
    EXPECT_EQ((std::vector<int>{gantt.VisibleColumns, gantt.VisibleRows, gantt.FirstColumn,
                                gantt.FirstRow, gantt.BarsLeft}),
              (std::vector<int>{20, 12, 1, 1, 50}));
}

TEST_F(GanttPrinting, LaterPagesOfABandGiveTheWholeWidthToTheChart) {
    OpenHundredDaysOfFortyFiveRows();
    GanttState& gantt = Gantt();
    // This is the state for the second page of a band: the first page took columns 1 to 30, and
    // without the list 30 + 5 = 35 columns fit, starting at x 0. The frame below is therefore 350
    // wide and, with 20 rows, 200 high.
    gantt.FirstColumn = 31;
    gantt.VisibleColumns = 35;
    gantt.VisibleRows = 20;
    gantt.ScaleLeft = 0;
    gantt.BarsLeft = 0;
    Printer& printer = ThePrinter();
    printer.Scale(-10, -10, 410, 250);
    PrintGanttDayBars(2);
    const std::vector<std::string> drawn = Drawn(printer);
    EXPECT_TRUE(Has(drawn, "text 320 -5 Page 2"));
    EXPECT_TRUE(Has(drawn, "box 0 20 350 200 black"));
    EXPECT_TRUE(Starting(drawn, "text 0 -5").empty());
}

TEST_F(GanttPrinting, PaperDrawsInBlackWithWideCriticalBarsAndKeepsTaskEndingOnTheFirstDay) {
    Open({Dated("Anchor", 0, Date(2024, 3, 15), 1), Dated("Ending", 1, Date(2024, 3, 10), 6)});
    EditTask(1, [](TaskRecord& task) { task.Critical = -1; });
    ShowView();
    Shared().ChartPrintOrientation = kPortrait;
    Printer& printer = ThePrinter();
    printer.Scale(-10, -10, 410, 250);
    PrintGanttDayBars(1);
    const std::vector<std::string> drawn = Drawn(printer);
    EXPECT_TRUE(Has(drawn, "text 250 -5 Page 1"));
    // A critical bar has a pen of 10 on paper, against 2 on screen. The other task runs from 10 to
    // 15 March and so keeps a bar one day wide in the first column.
    EXPECT_TRUE(Has(drawn, "box 50 20 10 10 red w10"));
    EXPECT_TRUE(Has(drawn, "box 50 30 10 10 navy"));
    // The wide pen must not stay set for what is drawn next.
    EXPECT_EQ(printer.DrawWidth(), 1);
}

TEST_F(GanttPrinting, PaperLabelsMonthsToTheLastColumnAndLaterBandsLineFromTheHeader) {
    Open({Dated("Anchor", 0, Date(2024, 3, 13), 1)});
    ShowView();
    Printer& printer = ThePrinter();
    printer.Scale(-10, -10, 410, 250);
    // Bands of 20 rows make row 21 the first row of a second band.
    Gantt().FirstRow = 21;
    PrintGanttDayScale();
    const std::vector<std::string> drawn = Drawn(printer);
    // 1 April falls in the last column, where the screen leaves the label out; paper prints it,
    // half a unit lower than screen labels.
    EXPECT_TRUE(Has(drawn, "text 241 1.5 Apr - 24"));
    EXPECT_TRUE(Has(drawn, "line 240 0 240 120 black"));
    EXPECT_TRUE(Has(drawn, "text 51 11.5  13 "));
    // Clears the day scale's items, so that the line looked for next can come only from the week
    // scale.
    printer.Cls();
    Shared().Options.GanttScaleDays = 0;
    PrintGanttWeekScale();
    EXPECT_TRUE(Has(Drawn(printer), "line 90 20 90 120 black dot"));
}

TEST_F(GanttPrinting, RefusedPaperPrintsNothingAndRedrawsTheViewAtItsStart) {
    OpenHundredDaysOfFortyFiveRows();
    ASSERT_TRUE(ThePrinter().SetPaperSize(paper::kDSheet));
    Gantt().FirstColumn = 9;
    // The answer is queued before the job because the message box asks for it while
    // PrintGanttChart is still running.
    Boxes().QueueAnswer(1);
    PrintGanttChart();
    ASSERT_EQ(Boxes().Shown().size(), 1U);
    EXPECT_EQ(Boxes().Shown()[0].prompt, "Maximum Page Size Supported is 'C'.");
    EXPECT_TRUE(Documents().empty());
    // The column was 9 before the job, so 1 shows that the view went back to its start even though
    // nothing was printed.
    EXPECT_EQ(Gantt().FirstColumn, 1);
    EXPECT_EQ(Gantt().VisibleColumns, 20);
}

TEST_F(GanttPrinting, CancelEndsTheDocumentAfterThePageBeingPrinted) {
    OpenHundredDaysOfFortyFiveRows();
    // The callback runs whenever the job lets events through, as a click on Cancel would. It sets
    // the flag once Label5(0) shows page 2; that page is still finished, so the document ends with
    // two of its nine pages.
    program_.Windows().events.EveryRun([](int) {
        if (F_PrinterDialog2().Label5(0).Caption() == "2") {
            kv::Shared().ChartPrintCancel = -1;
        }
    });
    PrintGanttChart();
    ASSERT_EQ(Documents().size(), 1U);
    EXPECT_EQ(Documents()[0].pages.size(), 2U);
    EXPECT_EQ(Gantt().FirstRow, 1);
}

TEST_F(GanttPrinting, AFailingPrinterIsReportedOnceAtTheEnd) {
    OpenHundredDaysOfFortyFiveRows();
    program_.Windows().printers.FailPrinting("out of paper");
    Boxes().QueueAnswer(1);
    PrintGanttChart();
    // Nine pages were due, but the failure brings up a single box.
    ASSERT_EQ(Boxes().Shown().size(), 1U);
    EXPECT_EQ(Boxes().Shown()[0].prompt, kPrinterFailure);
    EXPECT_EQ(Boxes().Shown()[0].title, "Error");
}

}  // namespace
}  // namespace kv::test
