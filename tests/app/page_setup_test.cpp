/*
 * Checks the arithmetic and file handling behind paged output: the picture scale, the sheets per
 * page cell, page numbers for three kinds of chart, and the names of page image files. The sheet
 * table feeds the outline numbering, since a cell of several sheets pushes later pages on. The
 * last test works in the program folder, where preview images are kept.
 */
#include "app/page_setup.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/app/app_test.h"

namespace kv::test {
namespace {

TEST(PictureScale, FollowsThePageSizeLetter) {
    EXPECT_EQ(PictureScale("A"), 1.0f);
    EXPECT_FLOAT_EQ(PictureScale("B"), 1.4782609f);
    EXPECT_FLOAT_EQ(PictureScale("C"), 1.9130435f);
    // The letter is compared exactly, so "b" is not "B" and falls back to 1.0 like an unknown
    // size.
    for (const char* other : {"D", "E", "b", ""}) {
        EXPECT_EQ(PictureScale(other), 1.0f) << other;
    }
}

TEST(PageSheetTable, ACellNeverWrittenCountsOneSheetAndTheTableGrowsPast25) {
    PageSheetTable sheets;
    EXPECT_EQ(sheets.Sheets(1, 1), 1);
    sheets.SetSheets(40, 30, 3);
    EXPECT_EQ(sheets.Sheets(40, 30), 3);
    EXPECT_EQ(sheets.Sheets(40, 29), 1);
    EXPECT_EQ(sheets.Sheets(39, 30), 1);
    EXPECT_EQ(sheets.Sheets(41, 1), 1);
    EXPECT_EQ(sheets.Sheets(0, 0), 1);
    // Row 0 is outside the table: the write is dropped and the cell still reads as one sheet.
    sheets.SetSheets(0, 5, 7);
    EXPECT_EQ(sheets.Sheets(0, 5), 1);
}

TEST(PageNumbers, PertByRowsTimeLineByColumns) {
    // A grid of 2 page rows and 3 page columns.
    EXPECT_EQ(PertPageNumber(2, 1, 3), 4);
    // (2 - 1) * 3 + 3 = 6. The last argument is the number of page columns here, but the number of
    // page rows for the time sheet, where (3 - 1) * 2 + 1 = 5.
    EXPECT_EQ(PertPageNumber(2, 3, 3), 6);
    EXPECT_EQ(TimeSheetPageNumber(2, 1, 2), 2);
    EXPECT_EQ(TimeSheetPageNumber(1, 3, 2), 5);
}

TEST(PageNumbers, OutlineSheetsFollowTheirPageAndBandsFollowEachOther) {
    // 2 page rows, 2 column bands, cell (1, 1) of 2 sheets.
    PageSheetTable sheets;
    sheets.SetSheets(1, 1, 2);
    struct Row {
        int row, column, sheet, page;
    };
    // Numbering runs down the rows of a band before the next band starts. Cell (1, 1) takes pages
    // 1 and 2, so (2, 1) is page 3 and the second band begins at 4.
    for (const Row& r :
         {Row{1, 1, 1, 1}, Row{1, 1, 2, 2}, Row{2, 1, 1, 3}, Row{1, 2, 1, 4}, Row{2, 2, 1, 5}}) {
        EXPECT_EQ(OutlinePageNumber(sheets, r.row, r.column, r.sheet, 2), r.page)
            << r.row << "," << r.column << "," << r.sheet;
    }
}

TEST(PageImageFile, NumbersThePageBeforeTheExtension) {
    EXPECT_EQ(PageImageFile({"/plans", "site", "bmp"}, 12),
              std::filesystem::path("/plans/site12.bmp"));
    // An empty extension leaves out the dot as well.
    EXPECT_EQ(PageImageFile({"/plans", "site", ""}, 3), std::filesystem::path("/plans/site3"));
    const FilePathParts chosen = ValidateFileName("/plans/site.bmp");
    EXPECT_EQ(PageImageFile(ChosenDestination(chosen), 1),
              std::filesystem::path("/plans/site1.bmp"));
}

class PreviewDestination : public AppTest {};

TEST_F(PreviewDestination, RemovesOnlyTheTimeLinePagesAndMakesTheFolder) {
    const std::filesystem::path graphics = program.Folder() / "graphics";
    // The first call creates the folder, which the files written below need.
    EXPECT_EQ(PreparePreviewDestination("outl").Folder, graphics);
    ASSERT_TRUE(std::filesystem::is_directory(graphics));
    for (const char* name : {"time1.bmp", "time12.bmp", "outl1.bmp", "pert1.bmp", "time1.txt"}) {
        std::ofstream(graphics / name) << "x";
    }
    // Asking for "pert" still clears the time*.bmp pages and leaves pert1.bmp; the name passed in
    // does not choose what is deleted.
    const PageImageDestination destination = PreparePreviewDestination("pert");
    EXPECT_EQ(destination.Name, "pert");
    EXPECT_EQ(destination.Extension, "bmp");
    EXPECT_FALSE(std::filesystem::exists(graphics / "time1.bmp"));
    EXPECT_FALSE(std::filesystem::exists(graphics / "time12.bmp"));
    for (const char* kept : {"outl1.bmp", "pert1.bmp", "time1.txt"}) {
        EXPECT_TRUE(std::filesystem::exists(graphics / kept)) << kept;
    }
}

}  // namespace
}  // namespace kv::test
