/*
 * Checks how a paper or page class becomes a number of cells, how those cells size the canvas, and
 * how the used area is cut into pages. The lookup tests call their functions directly, without a
 * fixture. The others go through the shared state: the visible cells are the page size the walk
 * steps by, and the walk leaves the first column and row of each page there for its visitor to
 * read.
 */
#include "ui/pert/pert_page_metrics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/printer.h"
#include "tests/ui/pert/pert_fixture.h"

namespace kv::test {
namespace {

struct PrintedRow {
    int16_t paper;
    int16_t orientation;
    PageCells cells;
};

// A value that is neither orientation, here 0 with A4, gets the landscape cells {5, 7} and is not
// refused.
TEST(PertPageCells, PrintedPagesFollowThePaperAndOnlyOrientationOneIsPortrait) {
    const PrintedRow rows[] = {
        {paper::kLetter, kPortrait, {4, 10}},   {paper::kLetterSmall, kLandscape, {5, 7}},
        {paper::kA4, kPortrait, {4, 10}},       {paper::kA4, 0, {5, 7}},
        {paper::kLegal, kPortrait, {4, 13}},    {paper::kLegal, kLandscape, {7, 7}},
        {paper::kTabloid, kPortrait, {5, 14}},  {paper::kA3, kLandscape, {8, 10}},
        {paper::k11x17, kPortrait, {5, 14}},    {paper::kCSheet, kPortrait, {8, 18}},
        {paper::kCSheet, kLandscape, {10, 14}},
    };
    for (const PrintedRow& row : rows) {
        const PrintedPageCells page = PrintedPageCellsFor(row.paper, row.orientation);
        // This must be an assertion, since the next line dereferences cells, which is empty for a
        // refused paper.
        ASSERT_TRUE(page.cells) << row.paper;
        EXPECT_EQ(*page.cells, row.cells) << row.paper << " " << row.orientation;
    }
}

// D and E get the message about the size limit, while an envelope and the unknown code 0 share the
// general one. Orientation makes no difference to either.
TEST(PertPageCells, PrintedPagesRefuseLargeSheetsAndUnknownPapers) {
    const std::pair<int16_t, std::string> rows[] = {
        {paper::kDSheet, "Maximum Page Size Supported is 'C'."},
        {paper::kESheet, "Maximum Page Size Supported is 'C'."},
        {paper::kEnvelope10, "This Page Size Not Supported."},
        {0, "This Page Size Not Supported."},
    };
    for (const auto& [code, refusal] : rows) {
        for (int16_t orientation : {kPortrait, kLandscape}) {
            const PrintedPageCells page = PrintedPageCellsFor(code, orientation);
            EXPECT_FALSE(page.cells) << code;
            EXPECT_EQ(std::string(page.refusal), refusal) << code;
        }
    }
}

// Matching is exact in case and spacing, and nothing is refused. A size that does not match, such
// as "b" or "C ", is taken as class A, and an orientation such as "Portrait" is taken as
// landscape, so E then gives {20, 28}.
TEST(PertPageCells, PicturePagesCompareClassAndOrientationExactly) {
    const struct {
        const char* size;
        const char* orientation;
        PageCells cells;
    } rows[] = {
        {"A", "portrait", {4, 10}},   {"A", "landscape", {5, 7}},   {"B", "portrait", {5, 14}},
        {"B", "landscape", {8, 10}},  {"C", "portrait", {8, 18}},   {"C", "", {10, 14}},
        {"D", "portrait", {10, 28}},  {"D", "landscape", {15, 18}}, {"E", "portrait", {15, 36}},
        {"E", "landscape", {20, 28}}, {"E", "Portrait", {20, 28}},  {"b", "portrait", {4, 10}},
        {"", "landscape", {5, 7}},    {"C ", "portrait", {4, 10}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(PicturePageCellsFor(row.size, row.orientation), row.cells)
            << "'" << row.size << "' '" << row.orientation << "'";
    }
}

class PageMetrics : public PertTest {
  protected:
    PageMetrics() {
        PrinterInfo printer;
        printer.deviceName = "Office";
        // The D sheet and the envelope are listed so that the printer itself accepts them and the
        // refusal comes from CheckPageSize.
        printer.paperSizes = {paper::kLetter, paper::kA4, paper::kDSheet, paper::kEnvelope10};
        program_.Windows().printers.Install(printer);
        EXPECT_TRUE(Platform().printer->SelectPrinter("Office"));
    }
};

TEST_F(PageMetrics, CheckPageSizeTakesTheLoadedPaperOrSaysWhyNot) {
    Printer& printer = *Platform().printer;
    ASSERT_TRUE(printer.SetPaperSize(paper::kA4));
    EXPECT_TRUE(CheckPageSize());
    EXPECT_EQ(Shared().MapVisibleColumns, 4);
    EXPECT_EQ(Shared().MapVisibleRows, 10);
    EXPECT_TRUE(Boxes().Shown().empty());
    for (int16_t refused : {paper::kDSheet, paper::kEnvelope10}) {
        ASSERT_TRUE(printer.SetPaperSize(refused));
        // A refusal shows a message box, so an answer is queued before the call. The cells stay at
        // the 4 x 10 of the A4 page accepted before.
        Boxes().QueueAnswer(1);
        EXPECT_FALSE(CheckPageSize());
        EXPECT_EQ(Shared().MapVisibleColumns, 4);
        EXPECT_EQ(Shared().MapVisibleRows, 10);
    }
    ASSERT_EQ(Boxes().Shown().size(), 2u);
    EXPECT_EQ(Boxes().Shown()[0], (ShownMessage{"Maximum Page Size Supported is 'C'.", 0, ""}));
    EXPECT_EQ(Boxes().Shown()[1], (ShownMessage{"This Page Size Not Supported.", 0, ""}));
}

// The canvas counts as a landscape A page of 5 x 7 cells, so the width grows by columns / 5 and
// the height by rows / 7, each times the scale. D landscape has 15 x 18 cells: at 0.5 the width is
// 7000 * 15 / 5 * 0.5 = 10500 and the height 4900 * 18 / 7 * 0.5 = 6300.
TEST_F(PageMetrics, ThePictureGrowsFromALandscapeAPageAtTheScale) {
    PictureBox& canvas = F_MAIN1().Picture1;
    const struct {
        const char* size;
        const char* orientation;
        float scale;
        double width;
        double height;
    } rows[] = {
        {"A", "landscape", 1, 7000, 4900},
        {"C", "portrait", 1, 7000 * 8 / 5.0, 4900 * 18 / 7.0},
        {"E", "landscape", 1, 28000, 19600},
        {"D", "landscape", 0.5F, 7000 * 1.5, 4900 * 18 / 7.0 * 0.5},
        {"A", "landscape", 0.25F, 1750, 1225},
    };
    for (const auto& row : rows) {
        // The expected sizes are multiples of 7000 x 4900, so each row starts from that size and
        // not from the result of the row before.
        canvas.Move(100, 200, 7000, 4900);
        Shared().Options.PageSize = row.size;
        Shared().Options.PageOrientation = row.orientation;
        SetPageMetrics(row.scale);
        const PageCells cells = PicturePageCellsFor(row.size, row.orientation);
        EXPECT_EQ(Shared().MapVisibleColumns, cells.columns) << row.size;
        EXPECT_EQ(Shared().MapVisibleRows, cells.rows) << row.size;
        EXPECT_NEAR(canvas.Width(), row.width, 1e-6) << row.size << row.scale;
        EXPECT_NEAR(canvas.Height(), row.height, 1e-6) << row.size << row.scale;
        EXPECT_EQ(canvas.Left(), 100);
        EXPECT_EQ(canvas.Top(), 200);
    }
}

// The pages a walk visits as "r<row>c<column>@<first column>,<first row>".
std::vector<std::string> WalkPages() {
    std::vector<std::string> pages;
    ForEachPertPage([&pages](int16_t page) {
        const SharedState& shared = kv::Shared();
        // Pages are numbered from 1 without gaps; this page is not yet in the list, hence the + 1.
        EXPECT_EQ(page, static_cast<int16_t>(pages.size() + 1));
        pages.push_back(
            "r" + std::to_string(shared.PertPageRow) + "c" + std::to_string(shared.PertPageColumn) +
            "@" + std::to_string(shared.MapFirstColumn) + "," + std::to_string(shared.MapFirstRow));
        return true;
    });
    return pages;
}

// Each direction is divided by the page and rounded up: 10 x 12 used cells on pages of 4 x 10 make
// 3 columns and 2 bands, so 6 pages, the third starting at column 2 * 4 + 1 = 9. An exact multiple
// such as 8 x 20 adds no empty page, and 0 x 0 still gives one.
TEST_F(PageMetrics, PagesGoBandByBandAndTheirCountIsTheWalksAtLeastOne) {
    const struct {
        int16_t usedColumns, usedRows, pageColumns, pageRows;
        std::vector<std::string> pages;
    } rows[] = {
        {10,
         12,
         4,
         10,
         {"r1c1@1,1", "r1c2@5,1", "r1c3@9,1", "r2c1@1,11", "r2c2@5,11", "r2c3@9,11"}},
        {8, 20, 4, 10, {"r1c1@1,1", "r1c2@5,1", "r2c1@1,11", "r2c2@5,11"}},
        {12, 9, 5, 7, {"r1c1@1,1", "r1c2@6,1", "r1c3@11,1", "r2c1@1,8", "r2c2@6,8", "r2c3@11,8"}},
        {4, 10, 4, 10, {"r1c1@1,1"}},
        {1, 0, 4, 10, {"r1c1@1,1"}},
        {0, 0, 5, 7, {"r1c1@1,1"}},
    };
    SharedState& shared = Shared();
    for (const auto& row : rows) {
        shared.UsedColumnCount = row.usedColumns;
        shared.LabelRowCount = row.usedRows;
        shared.MapVisibleColumns = row.pageColumns;
        shared.MapVisibleRows = row.pageRows;
        EXPECT_EQ(WalkPages(), row.pages) << row.usedColumns << "x" << row.usedRows;
        EXPECT_EQ(PertPagesOfUsedArea().Count(), static_cast<int16_t>(row.pages.size()));
    }
}

TEST_F(PageMetrics, AVisitAnsweringFalseEndsTheWalk) {
    SharedState& shared = Shared();
    shared.UsedColumnCount = 10;
    shared.LabelRowCount = 12;
    shared.MapVisibleColumns = 4;
    shared.MapVisibleRows = 10;
    int visits = 0;
    ForEachPertPage([&visits](int16_t page) {
        ++visits;
        // The area has 6 pages. The answer is true on page 1 and false on page 2, so page 2 is
        // still visited and page 3 is not.
        return page < 2;
    });
    EXPECT_EQ(visits, 2);
}

}  // namespace
}  // namespace kv::test
