/*
 * Checks where LayoutMainWindow puts the main window's panes, headers, scroll bars and corner
 * squares, with exact coordinates as the expected values. Each test prepares the shared state and
 * the controls, calls the layout, then reads back both the controls and the state it fills in. The
 * argument decides about the splitter: -1 puts it at the place of the current display size level,
 * 0 keeps it where it was dragged. Positions build on one another, so a change to the splitter or
 * the row height moves several expected numbers together.
 */
#include "ui/main/main_window_layout.h"

#include <gtest/gtest.h>

#include "tests/support/ui_main_run.h"
#include "tests/ui/planning/main_window_test.h"

namespace kv::test {
namespace {

using LayoutTest = MainWindowTest<UiMainRun>;

TEST_F(LayoutTest, LevelOneFirstTimePlacesSplitterPanesAndBars) {
    LayoutMainWindow(-1);
    F_MAIN1Form& form = Main();
    EXPECT_EQ(form.Picture21.Left(), 2460);
    // The left pane ends 50 past the splitter's left edge, 2460 + 50 = 2510, and the grid starts
    // there. The grid's right edge is fixed at 9200, which leaves it 9200 - 2510 = 6690.
    EXPECT_EQ(form.Picture4.Width(), 2510);
    EXPECT_EQ(form.Picture3.Left(), 2510);
    EXPECT_EQ(form.Picture3.Width(), 6690);
    // Ten rows of 385 and a fixed 300 on top: 10 * 385 + 300 = 4150.
    EXPECT_EQ(form.Picture3.Height(), 4150);
    EXPECT_EQ(form.Picture4.Height(), 4150);
    EXPECT_EQ(form.Picture3.Top(), 1675);
    EXPECT_EQ(form.Picture4.Top(), 1675);
    EXPECT_EQ(form.Picture21.Top(), 1675);
    EXPECT_EQ(form.Picture21.Height(), 4150);
    EXPECT_EQ(form.Label4.Top(), 1275);
    EXPECT_EQ(form.Label4.Width(), 2510);
    EXPECT_EQ(form.Label5.Left(), 2510);
    EXPECT_EQ(form.Label5.Width(), 6690);
    // Promote and demote inside the header.
    EXPECT_EQ(form.Command12(0).Top(), 1315);
    EXPECT_EQ(form.Command12(0).Width(), 320);
    EXPECT_EQ(form.Command12(0).Left(), 64);
    EXPECT_EQ(form.Command12(1).Left(), 384);
    // Bars and squares around the grid.
    EXPECT_EQ(form.VScroll1.Left(), 9200);
    EXPECT_EQ(form.VScroll1.Height(), 4150);
    // What lies under the panes starts where they end: 1675 + 4150 = 5825.
    EXPECT_EQ(form.HScroll1.Top(), 5825);
    EXPECT_EQ(form.HScroll1.Width(), 6690);
    EXPECT_FALSE(form.VScroll1.Visible());
    EXPECT_FALSE(form.HScroll1.Enabled());
    EXPECT_TRUE(form.Picture14.Visible());
    EXPECT_TRUE(form.Command7(0).Visible());
    EXPECT_EQ(form.Command7(0).Left(), 9200);
    EXPECT_EQ(form.Command7(0).Top(), 5825);
    EXPECT_FALSE(form.Command7(1).Visible());
    EXPECT_EQ(form.Command7(1).Top(), 5825);
    EXPECT_EQ(form.Command7(1).Width(), 2510);
    EXPECT_TRUE(form.Command7(2).Visible());
    EXPECT_EQ(form.Command7(2).Left(), 9200);
    EXPECT_EQ(form.Command7(2).Height(), 400);
    EXPECT_FALSE(form.HScroll2.Visible());
    EXPECT_EQ(form.Label33.Top(), 5825);
    // The grid's scale counts cells: level 1 has 20 columns and 10 rows, so positions inside it
    // are in cells too.
    EXPECT_EQ(form.Picture3.ScaleWidth(), 20);
    EXPECT_EQ(form.Picture4.ScaleWidth(), 100);
    EXPECT_EQ(form.Picture4.ScaleHeight(), 10);
    // The cell marker sits just inside the first cell.
    EXPECT_DOUBLE_EQ(form.Label22.Left(), 0.02);
    EXPECT_DOUBLE_EQ(form.Label22.Top(), 0.02);
}

// A display size level and what the layout must give for it. The grid's width follows from the
// last two fields: at level 2 it is 11700 - (3965 + 50) = 7685.
struct LevelRow {
    int16_t level;
    int16_t columns;
    int16_t rows;
    int16_t rowHeight;
    int splitterLeft;
    int gridRight;
};

TEST_F(LayoutTest, EveryLevelTakesItsSizesAndTheGridEndsAtItsEdge) {
    const LevelRow table[] = {{1, 20, 10, 385, 2460, 9200},  {2, 25, 15, 350, 3965, 11700},
                              {3, 35, 20, 392, 3965, 15000}, {4, 50, 30, 385, 3970, 18700},
                              {5, 30, 15, 385, 3965, 12100}, {6, 40, 25, 368, 3970, 16700},
                              {7, 40, 25, 402, 3970, 17700}};
    // The same window passes through the levels one after another, so nothing of the level before
    // may linger. The -1 matters here, since 0 would keep the previous level's splitter.
    for (const LevelRow& row : table) {
        State().DisplaySizeLevel = row.level;
        LayoutMainWindow(-1);
        F_MAIN1Form& form = Main();
        SCOPED_TRACE(row.level);
        EXPECT_EQ(State().VisibleColumns, row.columns);
        EXPECT_EQ(State().VisibleRows, row.rows);
        EXPECT_EQ(State().GridRowHeight, row.rowHeight);
        EXPECT_EQ(form.Picture21.Left(), row.splitterLeft);
        EXPECT_EQ(form.Picture3.Left() + form.Picture3.Width(), row.gridRight);
        EXPECT_EQ(form.Picture3.Height(), row.rows * row.rowHeight + 300);
        EXPECT_EQ(State().MapVisibleColumns, row.columns);
        EXPECT_EQ(State().MapVisibleRows, row.rows);
    }
    // The window still has level 7 after the loop, which gives 10350.
    EXPECT_EQ(Main().Picture3.Height(), 25 * 402 + 300);
}

TEST_F(LayoutTest, LevelFourGridIsElevenThousandEightHundredFiftyHigh) {
    State().DisplaySizeLevel = 4;
    LayoutMainWindow(-1);
    // 30 rows of 385 and the fixed 300.
    EXPECT_EQ(Main().Picture3.Height(), 11850);
    EXPECT_EQ(Main().Picture3.ScaleWidth(), 50);
    EXPECT_EQ(Main().Picture3.ScaleHeight(), 30);
}

TEST_F(LayoutTest, KeepingTheDraggedSplitterMovesOnlyThePaneEdges) {
    LayoutMainWindow(-1);
    Main().Picture21.SetLeft(3000);
    LayoutMainWindow(0);
    EXPECT_EQ(Main().Picture21.Left(), 3000);
    // The pane edge follows the drag, 3000 + 50 = 3050, while the right edge stays at 9200, so the
    // grid shrinks from 6690 to 6150.
    EXPECT_EQ(Main().Picture4.Width(), 3050);
    EXPECT_EQ(Main().Picture3.Left(), 3050);
    EXPECT_EQ(Main().Picture3.Left() + Main().Picture3.Width(), 9200);
    LayoutMainWindow(-1);
    EXPECT_EQ(Main().Picture21.Left(), 2460);
}

TEST_F(LayoutTest, MapStateIsResetAndMenusAreThoseOfTheMainWindow) {
    State().MapFirstColumn = 7;
    State().MapSelectedRow = 9;
    // Rows and columns count from 0, so a lone task at row 7, column 11 gives 8 used rows and 12
    // used columns.
    PlaceOnlyTask(7, 11);
    // These start out wrong on purpose, so the checks below pass only if the layout itself sets
    // them.
    Main().m1_Exit.SetVisible(true);
    Main().m1_Contents.SetCaption("Other");
    Main().PB1(0).SetVisible(true);
    LayoutMainWindow(-1);
    EXPECT_EQ(State().MapFirstColumn, 1);
    EXPECT_EQ(State().MapSelectedRow, 1);
    EXPECT_EQ(State().UsedColumnCount, 12);
    EXPECT_EQ(State().LabelRowCount, 8);
    EXPECT_FALSE(Main().m1_Exit.Visible());
    EXPECT_FALSE(Main().m1_Exit.Enabled());
    EXPECT_FALSE(Main().PB1(0).Visible());
    EXPECT_FALSE(Main().m1_ProjectSummary.Visible());
    EXPECT_TRUE(Main().m1_sep15.Visible());
    EXPECT_EQ(Main().m1_Contents.Caption(), "Kestrovan Help");
}

}  // namespace
}  // namespace kv::test
