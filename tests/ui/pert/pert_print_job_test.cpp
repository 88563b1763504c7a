/*
 * Checks the chart's print job against a fake printer that keeps what is drawn on each page.
 * PrintPertChart takes the page's cells from the loaded paper, goes through the pages band by
 * band, shows its progress in two labels of the printer dialog and then gives the view its own
 * cells back. Tests watch or cancel a running job through a hook on the event queue, which the job
 * lets run between its steps. Page positions are turned back into map units before they are
 * compared.
 */
#include "ui/pert/pert_print_job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "forms/f_printer_dialog2.h"
#include "model/planning/planning_state.h"
#include "platform/pending_events.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "tests/support/current_task_for_test.h"
#include "tests/ui/pert/pert_fixture.h"

namespace kv::test {
namespace {

class PertPrinting : public PertTest {
  protected:
    PertPrinting() {
        PrinterInfo printer;
        printer.deviceName = "Office";
        printer.paperSizes = {paper::kLetter, paper::kDSheet};
        printer.fonts = {"Arial"};
        Printers().Install(printer);
        EXPECT_TRUE(Platform().printer->SelectPrinter("Office"));
        SharedState& shared = Shared();
        shared.ChartPrintOrientation = kPortrait;
        shared.ChartPrintFontName = "Arial";
        shared.ChartPrintFontSize = 8;
        // The view's 6 x 5 cells differ from the 4 x 10 of a portrait letter page, so page cells
        // left behind by a job are noticed.
        shared.MapVisibleColumns = 6;
        shared.MapVisibleRows = 5;
    }

    FakePrinters& Printers() { return program_.Windows().printers; }

    // Tasks in a row across `columns` columns and a task down in row `rows` - 1, with a titled
    // label row for each used row.
    void OpenMap(int16_t columns, int16_t rows) {
        std::vector<TaskPlan> tasks;
        for (int16_t col = 0; col < columns; ++col) {
            tasks.push_back(Task("T" + std::to_string(col + 1), 0, col));
        }
        // Low is numbered columns + 1: after 10 tasks across it is task 11.
        tasks.push_back(Task("Low", static_cast<int16_t>(rows - 1), 0));
        std::vector<std::string> titles;
        for (int16_t row = 0; row < rows; ++row) {
            titles.push_back("Row " + std::to_string(row + 1));
        }
        Open(tasks, titles);
    }

    std::vector<PrintedPage> Pages() const {
        // The cast is needed because Printers is not const; the documents are only read. The pages
        // of the last document are returned as a copy, so a test may print again, and no document
        // gives no pages.
        const auto& documents = const_cast<PertPrinting*>(this)->Printers().Documents();
        return documents.empty() ? std::vector<PrintedPage>{} : documents.back().pages;
    }

    // The texts of a page as "x y text" in map units of a page of columns x rows cells.
    static std::vector<std::string> PageTexts(const PrintedPage& page, int columns = 4,
                                              int rows = 10) {
        std::vector<std::string> texts;
        for (const DrawItem& item : page.items) {
            if (const auto* text = std::get_if<DrawnText>(&item)) {
                // A page spans its cells times 100 plus 20 units, starting at -10. A text at 16 /
                // 420 of the width of a 4-column page is at -10 + 16 = 6. Columns and rows must be
                // those the job used, or the positions come out wrong.
                texts.push_back(Number(-10 + text->x / page.width * (columns * 100 + 20)) + " " +
                                Number(-10 + text->y / page.height * (rows * 100 + 20)) + " " +
                                text->text);
            }
        }
        return texts;
    }

    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(PertPrinting, PagesComeBandByBandCaptionedAndCountedLabelsOnTheFirstColumnOnly) {
    OpenMap(10, 12);
    std::vector<std::string> counter;
    program_.Windows().events.EveryRun([&counter](int) {
        const F_PrinterDialog2Form& dialog = F_PrinterDialog2();
        const std::string shown = dialog.Label5(0).Caption() + "/" + dialog.Label5(1).Caption();
        // Both captions are empty until the job fills them, which reads as "/", and the hook may
        // run more than once for a page, so only changes are kept.
        if (shown != "/" && (counter.empty() || counter.back() != shown)) {
            counter.push_back(shown);
        }
    });
    PrintPertChart();
    const std::vector<PrintedPage> pages = Pages();
    ASSERT_EQ(pages.size(), 6u);
    EXPECT_EQ(counter, (std::vector<std::string>{"1/6", "2/6", "3/6", "4/6", "5/6", "6/6"}));
    const char* captions[] = {"r1, c1", "r1, c2", "r1, c3", "r2, c1", "r2, c2", "r2, c3"};
    for (size_t p = 0; p < pages.size(); ++p) {
        const std::vector<std::string> texts = PageTexts(pages[p]);
        ASSERT_FALSE(texts.empty());
        EXPECT_NE(texts[0].find(captions[p]), std::string::npos) << texts[0];
        EXPECT_EQ(texts[0].substr(texts[0].find(' ') + 1, 2), "0 ") << "on the top line";
        // Pages 0 and 3 open the two bands. The second band starts at row 10 + 1, hence Row 11;
        // the printed title itself begins with two spaces.
        const bool firstColumn = p % 3 == 0;
        const std::string label = p < 3 ? "0 0   Row 1" : "0 0   Row 11";
        EXPECT_EQ(Has(texts, label), firstColumn) << p;
    }
    EXPECT_TRUE(Has(PageTexts(pages[0]), "6 16 1) T1"));
    EXPECT_TRUE(Has(PageTexts(pages[1]), "6 16 5) T5"));
    EXPECT_TRUE(Has(PageTexts(pages[2]), "6 16 9) T9"));
    // Low is in row 12, the second row of its band, so its text stands 100 units below the 16 of a
    // first row.
    EXPECT_TRUE(Has(PageTexts(pages[3]), "6 116 11) Low"));
}

// 8 x 10 used cells fill 2 pages of 4 x 10 exactly. Without tasks or titles Open leaves 1 used
// column and 0 rows, and the job still prints one page.
TEST_F(PertPrinting, ExactMultiplesMakeNoEmptyPagesAndAnEmptyMapOnePage) {
    OpenMap(8, 10);
    PrintPertChart();
    EXPECT_EQ(Pages().size(), 2u);
    EXPECT_EQ(F_PrinterDialog2().Label5(1).Caption(), "2");

    Open({});
    Shared().TaskCount = 0;
    PrintPertChart();
    ASSERT_EQ(Pages().size(), 1u);
    EXPECT_NE(PageTexts(Pages()[0])[0].find("r1, c1"), std::string::npos);
    EXPECT_EQ(F_PrinterDialog2().Label5(0).Caption(), "1");
    EXPECT_EQ(F_PrinterDialog2().Label5(1).Caption(), "1");
}

TEST_F(PertPrinting, CancelStopsAfterThePageBeingPrinted) {
    OpenMap(10, 12);
    // The flag is set while the counter shows 2. The page in hand is finished, and pages 3 to 6
    // are not begun.
    program_.Windows().events.EveryRun([](int) {
        if (F_PrinterDialog2().Label5(0).Caption() == "2") {
            kv::Shared().ChartPrintCancel = -1;
        }
    });
    PrintPertChart();
    EXPECT_EQ(Pages().size(), 2u);
}

TEST_F(PertPrinting, ARefusedPaperPrintsNothingAndKeepsTheScreensCells) {
    OpenMap(3, 3);
    // The printer can load the D sheet, but the page check refuses it, so the job ends before a
    // document is started.
    ASSERT_TRUE(Platform().printer->SetPaperSize(paper::kDSheet));
    Boxes().QueueAnswer(1);
    PrintPertChart();
    EXPECT_TRUE(Printers().Documents().empty());
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].prompt, "Maximum Page Size Supported is 'C'.");
    EXPECT_EQ(Shared().MapVisibleColumns, 6);
    EXPECT_EQ(Shared().MapVisibleRows, 5);
}

TEST_F(PertPrinting, APrinterThatFailsItsSetUpSaysSoOnceAndTheJobEnds) {
    PrinterInfo upright;
    upright.deviceName = "Upright";
    upright.paperSizes = {paper::kLetter};
    // This printer knows portrait only, while the job asks for landscape. The map needs several
    // pages, so a single message shows that the job stops at the first failure.
    upright.orientations = {kPortrait};
    Printers().Install(upright);
    ASSERT_TRUE(Platform().printer->SelectPrinter("Upright"));
    Shared().ChartPrintOrientation = kLandscape;
    OpenMap(10, 12);
    Boxes().QueueAnswer(1);
    PrintPertChart();
    EXPECT_TRUE(Printers().Documents().empty());
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(
        Boxes().Shown()[0],
        (ShownMessage{"The Connected Printer Does Not Support Needed Functionality", 0, "Error"}));
}

TEST_F(PertPrinting, APageTurnsToTheJobsOrientationAndDrawsTheBoxesInTheirPrinterForm) {
    ASSERT_TRUE(Platform().printer->SetOrientation(kLandscape));
    TaskPlan critical = Task("Pour", 0, 0);
    Open({critical, Task("Cure", 0, 1)});
    TaskRecord record = ReadTask(1);
    record.Critical = -1;
    WriteTask(1, record);
    F_MAIN1().m1_MarkPertCompletion.SetChecked(true);
    SetPercentComplete(1, 100);
    PrintPertChart();
    const std::vector<PrintedPage> pages = Pages();
    ASSERT_EQ(pages.size(), 1u);
    const PrintedPage& page = pages[0];
    EXPECT_EQ(page.orientation, kPortrait);
    // The cells are those of the paper as the job found it, landscape.
    const std::vector<std::string> texts = PageTexts(page, 5, 7);
    EXPECT_TRUE(Has(texts, "6 16 1) Pour"));
    int redWide = 0;
    int blue = 0;
    for (const DrawItem& item : page.items) {
        if (const auto* line = std::get_if<DrawnLine>(&item)) {
            // A matching line adds 1, since the comparison yields a bool. Blue is counted in lines
            // and in box outlines, so a frame drawn either way is found.
            redWide += line->color == QBColor(12) && line->penWidth == 10;
            blue += line->color == QBColor(9);
        } else if (const auto* box = std::get_if<DrawnBox>(&item)) {
            blue += box->outline == QBColor(9);
        }
    }
    EXPECT_EQ(redWide, 4) << "the critical box's four sides, and no completion marks";
    EXPECT_EQ(blue, 0) << "no selection frame";
    bool outlineRow = false;
    for (const std::string& text : texts) {
        // Searching backwards from position 0 matches only at the start of the text, so this asks
        // for x 6, y 46 and then the # sign.
        outlineRow = outlineRow || text.rfind("6 46 # ", 0) == 0;
    }
    EXPECT_TRUE(outlineRow);
}

TEST_F(PertPrinting, AfterTheJobTheViewIsAtTheCornerAndRoutedForTheScreen) {
    OpenMap(10, 12);
    SharedState& shared = Shared();
    // The current task is kept by the job, while the first and selected cells set below are
    // expected to go to 1.
    MakeTaskCurrentForTest(shared, 3);
    shared.MapFirstColumn = 4;
    shared.MapFirstRow = 2;
    shared.MapSelectedColumn = 5;
    shared.MapSelectedRow = 3;
    PrintPertChart();
    EXPECT_EQ(shared.CurrentTask, 3);
    EXPECT_EQ(shared.MapVisibleColumns, 6);
    EXPECT_EQ(shared.MapVisibleRows, 5);
    for (int16_t value : {shared.MapFirstColumn, shared.MapFirstRow, shared.MapSelectedColumn,
                          shared.MapSelectedRow}) {
        EXPECT_EQ(value, 1);
    }
    // The map is copied before BuildMapGrid replaces it; equal maps mean the job had already built
    // it again for the 6 x 5 view.
    const MapGrid printed = Planning().Map;
    BuildMapGrid();
    EXPECT_EQ(printed, Planning().Map);
}

}  // namespace
}  // namespace kv::test
