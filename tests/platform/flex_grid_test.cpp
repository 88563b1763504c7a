// The flexible grid: where its cells lie with fixed rows and columns and scrolling, which
// rows show, what the mouse is over, the user's clicks, keys, scrolling and border drags, and
// what Clear, a new shape and an unload leave.

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "tests/platform/sample_form.h"

namespace kv::test {
namespace {

using Log = std::vector<std::string>;

// Grid1 with a header row twice as tall as the others and columns of different widths:
// 500 | 1000 | 700 | 1200 | 900 across 3000 twips, 480 + 7 x 240 down 1200 twips.
class Grid : public ::testing::Test, public SampleWindow {
  protected:
    Grid() {
        grid.SetRowHeight(0, 480);
        const int widths[] = {500, 1000, 700, 1200, 900};
        for (int col = 0; col < 5; ++col) {
            grid.SetColWidth(col, widths[col]);
        }
    }

    // Called once a test has made its preparations, so that these leave nothing in the log.
    void LogEvents() {
        // Reads the cursor at the time of the event: Leave shows the old cell and Enter the new
        // one.
        const auto at = [this](const std::string& what) {
            return what + " " + std::to_string(grid.Row()) + "," + std::to_string(grid.Col());
        };
        grid.onMouseDown = [this](int button, int, double, double) {
            log.push_back("MouseDown " + std::to_string(button) + " over " +
                          std::to_string(grid.MouseRow()) + "," + std::to_string(grid.MouseCol()));
        };
        grid.onMouseUp = Logs("MouseUp");
        // The helper is captured by value because it is local to this function, which has returned
        // by the time an event fires.
        grid.onClick = [this, at] { log.push_back(at("Click")); };
        grid.onLeaveCell = [this, at] { log.push_back(at("Leave")); };
        grid.onEnterCell = [this, at] { log.push_back(at("Enter")); };
        grid.onRowColChange = Logs("RowColChange");
        // Logs the top row alone, so a purely sideways scroll repeats the same number.
        grid.onScroll = [this] { log.push_back("Scroll " + std::to_string(grid.TopRow())); };
    }

    FlexGrid& grid = form.Grid1;
};

TEST_F(Grid, CellPlacesCountTheFixedCellsThenTheScrolledOnes) {
    struct Row {
        int row, col, topRow, leftCol;
        int left, top;
    };
    // Places of scrolled-out cells are still computed and may be negative. Cell 2,1 with top row 4
    // and left column 2 lies at 500 - 1000 = -500 across and 480 - 2 * 240 = 0 down. Cell 5,4 with
    // top row 4 and left column 3 lies at 500 + 1200 = 1700 and 480 + 240 = 720.
    const Row rows[] = {
        {0, 0, 1, 1, 0, 0},      {1, 1, 1, 1, 500, 480},  {3, 2, 1, 1, 1500, 960},
        {3, 2, 3, 1, 1500, 480}, {5, 4, 4, 3, 1700, 720}, {0, 3, 5, 3, 500, 0},
        {2, 1, 4, 2, -500, 0},   {7, 1, 1, 1, 500, 1920},
    };
    for (const Row& row : rows) {
        grid.SetRow(row.row);
        grid.SetCol(row.col);
        grid.SetTopRow(row.topRow);
        grid.SetLeftCol(row.leftCol);
        EXPECT_EQ(grid.CellLeft(), row.left) << row.row << "," << row.col;
        EXPECT_EQ(grid.CellTop(), row.top) << row.row << "," << row.col;
        EXPECT_EQ(grid.CellWidth(), grid.ColWidth(row.col));
        EXPECT_EQ(grid.CellHeight(), row.row == 0 ? 480 : 240);
    }
}

TEST_F(Grid, ARowIsVisibleWhenItEndsAtTheBottomEdgeAndNotOneTwipPast) {
    // 480 + 3 x 240 = 1200: row 3 ends exactly at the edge.
    EXPECT_TRUE(grid.RowIsVisible(0));
    EXPECT_TRUE(grid.RowIsVisible(3));
    EXPECT_FALSE(grid.RowIsVisible(4));
    // One twip less and row 3, ending at 1200, no longer fits, while row 2 ends at 960.
    grid.SetHeight(1199);
    EXPECT_FALSE(grid.RowIsVisible(3));
    EXPECT_TRUE(grid.RowIsVisible(2));
}

TEST_F(Grid, RowsBeforeTheTopRowAndRowsWithoutHeightAreNotVisible) {
    grid.SetTopRow(3);
    EXPECT_TRUE(grid.RowIsVisible(0)) << "fixed rows always show";
    EXPECT_FALSE(grid.RowIsVisible(2));
    // Under the header rows 3, 4 and 5 fill the space from 480 to 1200, which leaves none for row
    // 6.
    EXPECT_TRUE(grid.RowIsVisible(5));
    EXPECT_FALSE(grid.RowIsVisible(6));
    grid.SetRowHeight(4, 0);
    EXPECT_FALSE(grid.RowIsVisible(4));
    // Row 4 takes no space now, so rows 3, 5 and 6 end exactly at 1200.
    EXPECT_TRUE(grid.RowIsVisible(6));
    // The rows run from 0 to 7; a number outside them is simply not visible.
    EXPECT_FALSE(grid.RowIsVisible(8));
    EXPECT_FALSE(grid.RowIsVisible(-1));
}

TEST_F(Grid, AColumnIsVisibleWhenItFitsTheWidth) {
    // 500 + 1000 + 700 = 2200; column 3 would end at 3400.
    EXPECT_TRUE(grid.ColIsVisible(2));
    EXPECT_FALSE(grid.ColIsVisible(3));
    // Ends exactly at the edge and so fits, as with rows.
    grid.SetWidth(3400);
    EXPECT_TRUE(grid.ColIsVisible(3));
    grid.SetLeftCol(2);
    EXPECT_FALSE(grid.ColIsVisible(1));
    // With column 1 scrolled out the fixed column is followed by 2, 3 and 4: 500 + 700 + 1200 +
    // 900 = 3300, within 3400.
    EXPECT_TRUE(grid.ColIsVisible(4));
    grid.SetColWidth(4, 0);
    EXPECT_FALSE(grid.ColIsVisible(4)) << "a width of 0 hides a column";
}

TEST_F(Grid, TheMouseRowAndColAreTheCellUnderTheLastPosition) {
    struct Row {
        double x, y;
        int row, col;
    };
    // A cell owns its left and top edge but not its right and bottom one: 499.5 is still column 0
    // and 500 is column 1. Row and column are found separately, so x = 3000 gives column -1 and
    // still a valid row.
    const Row rows[] = {
        {0, 0, 0, 0},      {499.5, 479.5, 0, 0}, {500, 480, 1, 1},    {2999, 1199, 3, 3},
        {1600, 700, 1, 2}, {3000, 700, 1, -1},   {1600, 1200, -1, 2}, {-1, -1, -1, -1},
    };
    for (const Row& row : rows) {
        grid.mouseMove(0, 0, row.x, row.y);
        EXPECT_EQ(grid.MouseRow(), row.row) << row.x << "," << row.y;
        EXPECT_EQ(grid.MouseCol(), row.col) << row.x << "," << row.y;
    }
    grid.SetTopRow(5);
    // With top row 5, that row takes the first place below the header, from 480 to 720.
    grid.mouseUp(MouseButton::Left, 0, 600, 500);
    EXPECT_EQ(grid.MouseRow(), 5);
    grid.SetRows(6);
    // Row 5 is the last of the six rows and ends at 720, so there is nothing at 1000.
    grid.mouseDown(MouseButton::Right, 0, 600, 1000);
    EXPECT_EQ(grid.MouseRow(), -1) << "below the last row";
}

TEST_F(Grid, AClickOnACellMovesTheCursorBetweenMouseDownAndMouseUp) {
    LogEvents();
    EXPECT_TRUE(grid.clickCell(2, 3));
    // MouseDown comes while the cursor is still at 1,1. The scroll falls between Leave and Enter,
    // so an Enter handler already finds the new cell in view. The scroll is sideways, hence the
    // unchanged top row 1.
    EXPECT_EQ(log, (Log{"MouseDown 1 over 2,3", "Leave 1,1", "Scroll 1", "Enter 2,3",
                        "RowColChange", "MouseUp", "Click 2,3"}));
    // Column 3 ends at 3400 on the unscrolled grid. With column 1 gone it ends at 500 + 700 + 1200
    // = 2400, which fits into 3000.
    EXPECT_EQ(grid.LeftCol(), 2) << "column 3 scrolled into view";
    EXPECT_TRUE(grid.HasFocus());
}

TEST_F(Grid, AClickOnTheCurrentOrAFixedCellOrWithTheRightButtonKeepsTheCursor) {
    LogEvents();
    grid.clickCell(1, 1);
    grid.clickCell(0, 2);
    grid.clickCell(3, 0);
    grid.clickCell(2, 2, MouseButton::Right);
    // A click on a fixed cell still fires Click, with the cursor where it was; what was hit is
    // told by MouseRow and MouseCol. The right button fires no Click at all.
    EXPECT_EQ(log, (Log{"MouseDown 1 over 1,1", "MouseUp", "Click 1,1", "MouseDown 1 over 0,2",
                        "MouseUp", "Click 1,1", "MouseDown 1 over 3,0", "MouseUp", "Click 1,1",
                        "MouseDown 2 over 2,2", "MouseUp"}));
}

TEST_F(Grid, AMouseDownHandlerThatMovesTheCursorLeavesTheGridNothingToMove) {
    LogEvents();
    // Replaces the logging handler, so no MouseDown appears in the log. Row and column are set one
    // after the other, and each is a move of its own with Leave, Enter and RowColChange, passing
    // through cell 3,1.
    grid.onMouseDown = [this](int, int, double, double) {
        grid.SetRow(grid.MouseRow());
        grid.SetCol(grid.MouseCol());
    };
    grid.clickCell(3, 2);
    EXPECT_EQ(log, (Log{"Leave 1,1", "Enter 3,1", "RowColChange", "Leave 3,1", "Enter 3,2",
                        "RowColChange", "MouseUp", "Click 3,2"}));
}

TEST_F(Grid, ACellThatDoesNotShowCannotBeClicked) {
    // Rows 4, 5 and 6 now show between 480 and 1200.
    grid.SetTopRow(4);
    grid.SetColWidth(2, 0);
    LogEvents();
    EXPECT_FALSE(grid.clickCell(2, 1)) << "scrolled out of view";
    EXPECT_FALSE(grid.clickCell(4, 2)) << "no width";
    EXPECT_FALSE(grid.clickCell(8, 1));
    grid.SetEnabled(false);
    EXPECT_FALSE(grid.clickCell(4, 1));
    EXPECT_TRUE(log.empty());
    grid.SetEnabled(true);
    EXPECT_FALSE(grid.clickCell(7, 1)) << "just below the bottom edge";
    // Row 7 spans 1200 to 1440, so at this height its upper 60 twips can be hit.
    grid.SetHeight(1300);
    EXPECT_TRUE(grid.clickCell(7, 1)) << "in part above it";
    EXPECT_EQ(grid.Row(), 7);
    // The click brings the row fully into view. From top row 4 it would end at 1440, past 1300;
    // from 5 it ends at 1200.
    EXPECT_EQ(grid.TopRow(), 5);
}

TEST_F(Grid, ArrowsAndPageKeysMoveTheCursorOverTheScrollableCells) {
    struct Step {
        int key;
        int row, col, topRow;
    };
    // Three rows show below the tall header.
    const Step steps[] = {
        {Key::Up, 1, 1, 1},   {Key::Left, 1, 1, 1},     {Key::Right, 1, 2, 1},
        {Key::Down, 2, 2, 1}, {Key::PageDown, 5, 2, 3}, {Key::PageDown, 7, 2, 5},
        {Key::Down, 7, 2, 5}, {Key::PageUp, 4, 2, 4},   {Key::PageUp, 1, 2, 1},
    };
    for (const Step& step : steps) {
        grid.typeKey(step.key);
        EXPECT_EQ(grid.Row(), step.row) << step.key;
        EXPECT_EQ(grid.Col(), step.col) << step.key;
        EXPECT_EQ(grid.TopRow(), step.topRow) << step.key;
    }
}

TEST_F(Grid, AKeyDownSetToZeroKeepsTheCursor) {
    // The handler gets the key code by reference, and a 0 leaves the grid no key to act on.
    grid.onKeyDown = [](int& code, int) { code = 0; };
    grid.typeKey(Key::Down);
    EXPECT_EQ(grid.Row(), 1);
}

TEST_F(Grid, TheUsersScrollingFiresScrollOnceAndStaysInRange) {
    LogEvents();
    EXPECT_TRUE(grid.scrollTo(4));
    // Already there: the call succeeds but fires nothing.
    EXPECT_TRUE(grid.scrollTo(4));
    // The row is cut to the last one, 7. Row and column change together with a single Scroll.
    EXPECT_TRUE(grid.scrollTo(99, 2));
    EXPECT_EQ(log, (Log{"Scroll 4", "Scroll 7"}));
    EXPECT_EQ(grid.LeftCol(), 2);
    EXPECT_EQ(grid.Row(), 1) << "scrolling leaves the cursor";
    grid.SetVisible(false);
    // The user cannot scroll what is hidden.
    EXPECT_FALSE(grid.scrollTo(1));
}

TEST_F(Grid, TheUsersScrollingGoesDownToTheScrollEndRowOnlyWhereCodeGoesFurther) {
    EXPECT_EQ(grid.ScrollEndRow(), 7) << "the last row by default";
    grid.SetScrollEndRow(3);
    grid.scrollTo(99);
    EXPECT_EQ(grid.TopRow(), 3);
    grid.SetTopRow(6);
    EXPECT_EQ(grid.TopRow(), 6);
    // The end row is 3 but code has gone to 6. The user cannot go further down from there, and the
    // attempt does not pull the grid back to 3 either.
    grid.scrollTo(7);
    EXPECT_EQ(grid.TopRow(), 6) << "no further down";
    // Going up is allowed even to a row that is still past the end row.
    grid.scrollTo(4);
    EXPECT_EQ(grid.TopRow(), 4);
    grid.SetScrollEndRow(99);
    EXPECT_EQ(grid.ScrollEndRow(), 7);
}

TEST_F(Grid, ADraggedColumnBorderGivesTheWidthWithoutAnEvent) {
    LogEvents();
    EXPECT_TRUE(grid.dragColumnBorder(2, 1500));
    // A drag past the column's left side gives width 0, which hides the column.
    EXPECT_TRUE(grid.dragColumnBorder(3, -40));
    EXPECT_FALSE(grid.dragColumnBorder(5, 100));
    EXPECT_EQ(grid.ColWidth(2), 1500);
    EXPECT_EQ(grid.ColWidth(3), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(Grid, TheCurrentCellsTextAndBoldAreThoseOfTheCellUnderTheCursor) {
    grid.SetRow(2);
    grid.SetCol(3);
    grid.SetText("cell");
    grid.SetCellFontBold(true);
    EXPECT_EQ(grid.TextMatrix(2, 3), "cell");
    EXPECT_TRUE(grid.CellBold(2, 3));
    // The column stays at 3, so this is cell 3,3, which has neither text nor bold.
    grid.SetRow(3);
    EXPECT_EQ(grid.Text(), "");
    EXPECT_FALSE(grid.CellFontBold());
}

TEST_F(Grid, CellsOutsideTheGridReadEmptyAndTakeNothing) {
    // Rows end at 7 and columns at 4. Writes outside are dropped without an error and without
    // growing the grid, and reads give empty or zero values.
    grid.SetTextMatrix(8, 0, "x");
    grid.SetCellBold(0, 5, true);
    grid.SetCellItalic(0, 5, true);
    grid.SetColWidth(-1, 100);
    EXPECT_EQ(grid.TextMatrix(8, 0), "");
    EXPECT_FALSE(grid.CellBold(0, 5));
    EXPECT_FALSE(grid.CellItalic(0, 5));
    EXPECT_EQ(grid.ColWidth(-1), 0);
    EXPECT_EQ(grid.RowHeight(8), 0);
    EXPECT_EQ(grid.CellAlignment(-1, 0), GridAlignment::General);
}

TEST_F(Grid, ClearEmptiesTextsAndCellFormattingAndKeepsTheRest) {
    grid.SetTextMatrix(0, 2, "header");
    grid.SetTextMatrix(3, 4, "text");
    grid.SetCellBold(3, 4, true);
    grid.SetCellItalic(3, 4, true);
    grid.SetCellAlignment(3, 4, GridAlignment::RightBottom);
    // Set for the column and not for a cell, which is why Clear leaves it.
    grid.SetColAlignment(4, GridAlignment::CenterCenter);
    grid.SetRow(5);
    grid.Clear();
    // The texts of fixed cells go as well, so headers must be written again after Clear.
    EXPECT_EQ(grid.TextMatrix(0, 2), "");
    EXPECT_EQ(grid.TextMatrix(3, 4), "");
    EXPECT_FALSE(grid.CellBold(3, 4));
    EXPECT_FALSE(grid.CellItalic(3, 4));
    EXPECT_EQ(grid.CellAlignment(3, 4), GridAlignment::General);
    EXPECT_EQ(grid.ColAlignment(4), GridAlignment::CenterCenter);
    EXPECT_EQ(grid.ColWidth(3), 1200);
    EXPECT_EQ(grid.RowHeight(0), 480);
    EXPECT_EQ(grid.Row(), 5);
    EXPECT_EQ(grid.Rows(), 8);
    EXPECT_EQ(grid.Cols(), 5);
}

TEST_F(Grid, ShrinkingDropsCellsAndGrowingBringsEmptyOnesOfTheDefaultSize) {
    grid.SetTextMatrix(2, 1, "kept");
    grid.SetTextMatrix(7, 1, "dropped");
    grid.SetTextMatrix(2, 4, "dropped");
    grid.SetRows(5);
    grid.SetCols(3);
    EXPECT_EQ(grid.TextMatrix(7, 1), "");
    grid.SetRows(8);
    grid.SetCols(5);
    EXPECT_EQ(grid.TextMatrix(2, 1), "kept");
    EXPECT_EQ(grid.TextMatrix(7, 1), "");
    EXPECT_EQ(grid.TextMatrix(2, 4), "");
    // The fixture had given this column 900. The width went with the column, so growing back does
    // not restore it.
    EXPECT_EQ(grid.ColWidth(4), FlexGrid::kDefaultColWidth);
    EXPECT_EQ(grid.ColWidth(1), 1000);
    EXPECT_EQ(grid.RowHeight(7), FlexGrid::kDefaultRowHeight);
}

TEST_F(Grid, ANewCountOfFixedRowsOrColumnsKeepsHowFarTheGridIsScrolled) {
    // A column that stops being fixed is the first scrollable one, and an unscrolled grid shows it.
    grid.SetFixedCols(0);
    EXPECT_EQ(grid.LeftCol(), 0);
    EXPECT_TRUE(grid.ColIsVisible(0));
    grid.SetFixedCols(1);
    EXPECT_EQ(grid.LeftCol(), 1);

    // One row past the single fixed row and two columns past the single fixed column. These
    // distances are what is kept: 3 + 1 = 4 for the top row and 0 + 2 = 2 for the left column.
    grid.SetTopRow(2);
    grid.SetLeftCol(3);
    grid.SetFixedRows(3);
    grid.SetFixedCols(0);
    EXPECT_EQ(grid.TopRow(), 4);
    EXPECT_EQ(grid.LeftCol(), 2);
    grid.SetTopRow(0);
    grid.SetLeftCol(0);
    // Row 0 is fixed now, so the top row stops at the first scrollable row, 3.
    EXPECT_EQ(grid.TopRow(), 3);
    EXPECT_EQ(grid.LeftCol(), 0);
    grid.SetFixedCols(7);
    // There can be no more fixed columns than columns.
    EXPECT_EQ(grid.FixedCols(), 5);
}

TEST_F(Grid, UnloadPutsTheDesignBack) {
    grid.SetRows(20);
    grid.SetTextMatrix(0, 1, "Other");
    grid.SetRow(15);
    grid.mouseMove(0, 0, 600, 600);
    // The reference to the grid stays usable, since unloading resets the control but does not
    // destroy it.
    form.Unload();
    form.Show();
    EXPECT_EQ(grid.Rows(), 8);
    EXPECT_EQ(grid.TextMatrix(0, 1), "Name");
    // The widths set in the fixture are run-time changes too and are gone.
    EXPECT_EQ(grid.ColWidth(1), FlexGrid::kDefaultColWidth);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.TopRow(), 1);
    // The last mouse position is forgotten, so no cell is under it until the mouse moves again.
    EXPECT_EQ(grid.MouseRow(), -1);
}

}  // namespace
}  // namespace kv::test
