#pragma once
// A flexible grid: rows and columns of Windows-1252 texts. The first rows and columns are
// fixed: headers that never scroll and that the user cannot select. The cursor is the current
// cell (Row, Col); TopRow and LeftCol are the first scrollable row and column shown. Sizes
// and places are twips, counted from the grid's own top-left corner: the grid lies on a
// window, a frame or a tab control, whose units are twips.
//
// Moving the cursor fires LeaveCell (when the cell changes), Scroll (when the grid has to
// move to show the new cell), EnterCell and RowColChange. Code that sets Row or Col gets
// EnterCell and RowColChange even when the cell stays, so putting a cell back runs its
// events; the user's moves fire only when the cell changes.

#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"
#include "platform/grid_axis.h"
#include "platform/keys.h"
#include "platform/styled_control.h"

namespace kv {

enum class GridAlignment {
    LeftTop = 0,
    LeftCenter = 1,
    LeftBottom = 2,
    CenterTop = 3,
    CenterCenter = 4,
    CenterBottom = 5,
    RightTop = 6,
    RightCenter = 7,
    RightBottom = 8,
    // Texts that are numbers to the right, other texts to the left; of a cell: the column's.
    General = 9,
};

class FlexGrid : public StyledControl<Control> {
  public:
    static constexpr int kDefaultColWidth = 960;
    static constexpr int kDefaultRowHeight = 240;

    FlexGrid(Form& form, std::string name, int index = -1);

    // The shape: at least one row and one column; the fixed ones at most all of them. New
    // cells are empty, new rows and columns have the default height and width. A change of the
    // fixed ones keeps how far the grid is scrolled past them.
    int Rows() const { return state_.rows; }
    void SetRows(int rows);
    int Cols() const { return state_.cols; }
    void SetCols(int cols);
    int FixedRows() const { return state_.fixedRows; }
    void SetFixedRows(int rows);
    int FixedCols() const { return state_.fixedCols; }
    void SetFixedCols(int cols);

    // The cursor; code may put it on a fixed cell too (to write a header through Text).
    int Row() const { return state_.row; }
    void SetRow(int row);
    int Col() const { return state_.col; }
    void SetCol(int col);

    // Kept between the fixed ones and the last row or column.
    int TopRow() const { return state_.topRow; }
    void SetTopRow(int row);
    int LeftCol() const { return state_.leftCol; }
    void SetLeftCol(int col);
    // How far down the user's scrolls go: the row a scroll to the end brings to the top, the
    // last row unless code sets an earlier one (the rows past it hold nothing). Code scrolls
    // past it to show a cell; from there the user's scrolls go no further down.
    int ScrollEndRow() const;
    void SetScrollEndRow(int row);
    // Whether the row lies wholly inside the grid's height, the fixed rows first, then the
    // rows from TopRow; a row of no height never does. Columns likewise across the width.
    bool RowIsVisible(int row) const { return RowAxis().Visible(row); }
    bool ColIsVisible(int col) const { return ColAxis().Visible(col); }

    // A cell outside the grid reads empty, not bold nor italic and General, and takes nothing.
    std::string TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, std::string_view text);
    // Of the current cell.
    std::string Text() const { return TextMatrix(state_.row, state_.col); }
    void SetText(std::string_view text) { SetTextMatrix(state_.row, state_.col, text); }
    // Empties every cell's text and formatting; the shape, sizes, column alignments, cursor
    // and scrolling stay.
    void Clear();

    GridAlignment ColAlignment(int col) const;
    void SetColAlignment(int col, GridAlignment alignment);
    GridAlignment CellAlignment(int row, int col) const;
    void SetCellAlignment(int row, int col, GridAlignment alignment);
    bool CellBold(int row, int col) const;
    void SetCellBold(int row, int col, bool bold);
    bool CellItalic(int row, int col) const;
    void SetCellItalic(int row, int col, bool italic);
    bool CellFontBold() const { return CellBold(state_.row, state_.col); }
    void SetCellFontBold(bool bold) { SetCellBold(state_.row, state_.col, bold); }

    // Twips; 0 hides the column or row, a negative size counts as 0. 0 outside the grid.
    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);
    int RowHeight(int row) const;
    void SetRowHeight(int row, int twips);

    // The current cell's place and size. A cell scrolled out of view lies before the fixed
    // ones or past the far edge.
    int CellLeft() const { return ColAxis().Start(state_.col); }
    int CellTop() const { return RowAxis().Start(state_.row); }
    int CellWidth() const { return ColWidth(state_.col); }
    int CellHeight() const { return RowHeight(state_.row); }

    // The row and column under the mouse at its last press, move or release; -1 off the
    // cells.
    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }

    // How the rows and columns lie now, for a window that shows the grid.
    GridAxis RowAxis() const;
    GridAxis ColAxis() const;

    std::function<void()> onEnterCell;
    std::function<void()> onLeaveCell;
    std::function<void()> onRowColChange;
    std::function<void()> onScroll;

    // The user's hand (see control.h). clickCell presses and releases the button over the
    // middle of the cell's shown part: MouseDown, then with the left button on a cell that is
    // not fixed the cursor moves there; MouseUp; Click for the left button. False when no
    // part of the cell shows.
    bool clickCell(int row, int col, int button = MouseButton::Left, int shift = 0);
    // The whole double click with the left button over the same place.
    bool doubleClickCell(int row, int col);
    // The user scrolls the grid; Scroll fires when it moves.
    bool scrollTo(int topRow) { return scrollTo(topRow, state_.leftCol); }
    bool scrollTo(int topRow, int leftCol);
    // The user drags the right border of a column to give it a width; no event fires.
    bool dragColumnBorder(int col, int twips);

    void KeepDesignValues() override;
    void RestoreDesignValues() override;
    void CopyPropertiesFrom(const Control& other) override;

  protected:
    // The arrows and Page Up and Page Down move the cursor over the cells that are not fixed.
    void KeyAction(int keyCode, int shift) override;
    void MouseAt(double x, double y) override;
    void PressAction(int button) override;

  private:
    struct Cell {
        std::string text;
        bool bold = false;
        bool italic = false;
        GridAlignment alignment = GridAlignment::General;
    };
    struct State {
        int rows = 2;
        int cols = 2;
        int fixedRows = 1;
        int fixedCols = 1;
        int row = 1;
        int col = 1;
        int topRow = 1;
        int leftCol = 1;
        int scrollEndRow = std::numeric_limits<int>::max();
        std::vector<Cell> cells = std::vector<Cell>(4);  // row by row
        std::vector<int> rowHeights = std::vector<int>(2, kDefaultRowHeight);
        std::vector<int> colWidths = std::vector<int>(2, kDefaultColWidth);
        std::vector<GridAlignment> colAlignments =
            std::vector<GridAlignment>(2, GridAlignment::General);
    };

    bool Contains(int row, int col) const;
    Cell* CellAt(int row, int col);
    const Cell* CellAt(int row, int col) const;
    void Reshape(int rows, int cols);
    void SetFixed(int rows, int cols);
    // Brings the fixed counts, the cursor and the scrolling inside the shape.
    void KeepInside();
    // Moves the cursor with its events; `always`: EnterCell and RowColChange also when it
    // stays.
    void MoveCursor(int row, int col, bool always);
    // The user's move, onto a cell that is not fixed.
    void MoveByUser(int row, int col);
    void Scroll(int topRow, int leftCol);
    void ShowCursor();

    State state_;
    State design_;
    int mouseRow_ = -1;
    int mouseCol_ = -1;
};

}  // namespace kv
