/*
 * Tests what surrounds a page's grid on the page picture: the title block above it, the row names
 * in the legend and the automatic legend width. The fixture puts the frame into shared state and
 * scales the picture, and SetRows fills the row list that the names and the fit depend on.
 * Drawings are checked through their recorded items, the fit through the shared legend width it
 * writes.
 */
#include "ui/printing/page_legend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "printing_fixture.h"
#include "tests/ui/timeline/drawn_items.h"
#include "ui/timesheet/timesheet_state.h"

namespace kv::test {
namespace {

// A page frame 41 columns wide (legend 10) and 22 rows high (two header rows, 20 body rows),
// the title band above it, on the page picture; a column holds two and a half characters.
class PageLegend : public PrintingTest {
  protected:
    static constexpr float kWidth = 41;
    static constexpr float kHeight = 22;
    static constexpr double kBand = 0.05 * kHeight;

    PageLegend() {
        MakeProject("Harbour", {{"One", {Task("A")}, {}}});
        SharedState& shared = kv::Shared();
        shared.TimeSheetLegendWidth = 10;
        shared.TimeSheetHeaderRows = 2;
        shared.TimeSheetRowsPerScreen = 20;
        Canvas& picture = Picture();
        // The band lies at negative y, from -1.1 to 0. Adding it to the device height keeps 300
        // units per row, the same as per column.
        picture.SetDeviceSize(kWidth * 300, (kHeight + kBand) * 300);
        picture.Scale(0, -kBand, kWidth, kHeight);
        picture.SetFontSize(12);
    }

    static Canvas& Picture() { return F_MAIN1().Picture19; }

    static void SetRows(int count) {
        TimeSheetState& sheet = TimeSheet();
        // Rows count from 1 and entry 0 is filler. The whole list is replaced, so single rows must
        // be changed after this call.
        sheet.Rows.assign(static_cast<size_t>(count) + 1, "");
        for (int r = 1; r <= count; ++r) {
            sheet.Rows[static_cast<size_t>(r)] = "Row " + std::to_string(r);
        }
        sheet.TimeSheetRowCount = static_cast<int16_t>(count);
    }

    static std::vector<std::string> Texts() { return DrawnItems(Picture(), "text"); }
};

TEST_F(PageLegend, TheTitleIsTheProjectsOrTheShownSubprojectsAndTheLabelEndsShortOfTheEdge) {
    SharedState& shared = kv::Shared();
    shared.SummaryRecords[2].Title = "  Quay walls" + std::string(64, ' ');
    struct Case {
        int16_t count;
        int16_t current;
        const char* title;
    };
    // A single subproject, or a current number past the count (4 of 3), gives the project's title.
    // Number 2 of 3 gives the subproject's, with the blanks on both sides trimmed.
    for (const Case& c : {Case{1, 1, "Harbour"}, Case{3, 2, "Quay walls"}, Case{3, 4, "Harbour"}}) {
        shared.SubprojectCount = c.count;
        shared.CurrentSubproject = c.current;
        Picture().Cls();
        DrawPictureTitleBlock(kWidth, kHeight, "", "Page 2, 3");
        const std::vector<std::string> texts = Texts();
        ASSERT_EQ(texts.size(), 5u);
        EXPECT_EQ(texts[0], "text 0.683 -0.88 Project: " + std::string(c.title));
        EXPECT_EQ(texts[1], "text 19.133 -0.88 ");
        // Nine characters of 0.4 columns end 0.2 short of column 41.
        EXPECT_EQ(texts[2], "text 37.2 -0.88 Page 2, 3");
        EXPECT_EQ(texts[3], "text 0.683 0.1 Date: ");
        EXPECT_EQ(texts[4], "text 0.683 1.1 3/15/2024");
    }
    // Cls leaves only the last case's drawing. The frame includes the band: 1.1 + 22 = 23.1.
    const std::vector<std::string> lines = DrawnItems(Picture(), "box line");
    EXPECT_EQ(lines.front(), "box 0 -1.1 41 23.1 black");
}

TEST_F(PageLegend, RowNamesAreCutToTheLegendAndRowsPastTheListKeepTheirLines) {
    SetRows(23);
    TimeSheet().Rows[22] = std::string(50, 'W');
    TimeSheet().FirstShownRow = 21;
    DrawPictureRowNames();
    // Row 21 takes the first body row, at 2. Ten columns hold 25 of row 22's 50 letters.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"text 0.1 2.1 Row 21",
                                                 "text 0.1 3.1 " + std::string(25, 'W'),
                                                 "text 0.1 4.1 Row 23"}));
    const std::vector<std::string> lines = DrawnItems(Picture(), "line");
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines.front(), "line 0 2 10 2 black w2");
    EXPECT_EQ(lines.back(), "line 0 21 10 21 black");
    // The thick first line must not leave its width set on the canvas.
    EXPECT_EQ(Picture().DrawWidth(), 1);
}

TEST_F(PageLegend, TheFittedLegendLiesBetweenHalfAndTwiceTheBase) {
    // Base 10 allows 5 to 20, so 60 characters, 24 columns wide, are held at 20. Base 20 raises
    // the 8 to 10.
    struct Case {
        int16_t base;
        int rows;
        size_t longest;
        float legend;
    };
    // The sample "XXXXDate: XX/XX/XX" measures 7.2 columns, so 8 unless a limit holds.
    const Case cases[] = {
        {10, 0, 0, 8},   {10, 3, 0, 8}, {10, 3, 60, 20},
        {10, 3, 30, 14}, {4, 3, 0, 8},  {20, 3, 0, 10},
    };
    for (const Case& c : cases) {
        SetRows(c.rows);
        if (c.longest > 0) {
            TimeSheet().Rows[2] = std::string(c.longest, 'n');
        }
        // The fit leaves the picture 100 × base wide; without this reset the next case would
        // measure its text in other units.
        Picture().Scale(0, -kBand, kWidth, kHeight);
        AutoFitPictureLegend(c.base);
        EXPECT_EQ(kv::Shared().TimeSheetLegendWidth, c.legend) << c.base << " " << c.longest;
        EXPECT_DOUBLE_EQ(Picture().ScaleWidth(), 100.0 * c.base);
    }
}

}  // namespace
}  // namespace kv::test
