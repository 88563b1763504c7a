/*
 * Keeps a grid of text cells with a cursor cell, fixed leading rows and columns and a scroll
 * position, all in one state value that is saved, restored and copied whole. Changes of shape go
 * through Reshape or SetFixed, and KeepInside then brings the other positions back within the new
 * size. Cursor moves by code and by the user meet in MoveCursor, which runs the cell events;
 * scrolling meets in Scroll. Each GridAxis is built afresh from the current state, so no layout
 * has to be kept in step with it.
 */
#include "platform/flex_grid.h"

#include <algorithm>
#include <utility>

#include "platform/form.h"

namespace kv {

FlexGrid::FlexGrid(Form& form, std::string name, int index)
    : StyledControl(form, ControlKind::FlexGrid, std::move(name), index) {
    style_.foreColor = kWindowText;
    style_.backColor = kWindowBackground;
}

// ---- shape -----------------------------------------------------------------------------

bool FlexGrid::Contains(int row, int col) const {
    return row >= 0 && row < state_.rows && col >= 0 && col < state_.cols;
}

const FlexGrid::Cell* FlexGrid::CellAt(int row, int col) const {
    // Cells lie row after row: with 4 columns, row 2 and column 1 is cell 9. The pointer holds
    // only until Reshape replaces the cells.
    return Contains(row, col) ? &state_.cells[static_cast<size_t>(row * state_.cols + col)]
                              : nullptr;
}

FlexGrid::Cell* FlexGrid::CellAt(int row, int col) {
    // Shares the bounds check of the const lookup; the cast is sound because this overload runs
    // only on a grid that is not const.
    return const_cast<Cell*>(std::as_const(*this).CellAt(row, col));
}

// A size below 1 becomes 1. Cells inside both the old and the new shape keep their row and column,
// though their place in the vector moves: going from 3 to 4 columns takes row 1, column 0 from
// cell 3 to cell 4. Cells outside the new shape are lost.
void FlexGrid::Reshape(int rows, int cols) {
    rows = std::max(rows, 1);
    cols = std::max(cols, 1);
    std::vector<Cell> cells(static_cast<size_t>(rows * cols));
    for (int row = 0; row < std::min(rows, state_.rows); ++row) {
        for (int col = 0; col < std::min(cols, state_.cols); ++col) {
            cells[static_cast<size_t>(row * cols + col)] = std::move(*CellAt(row, col));
        }
    }
    state_.cells = std::move(cells);
    // The old counts had to stand until here, because CellAt uses them to find the cells being
    // moved.
    state_.rows = rows;
    state_.cols = cols;
    state_.rowHeights.resize(static_cast<size_t>(rows), kDefaultRowHeight);
    state_.colWidths.resize(static_cast<size_t>(cols), kDefaultColWidth);
    state_.colAlignments.resize(static_cast<size_t>(cols), GridAlignment::General);
    KeepInside();
    Notify(Change::Items);
    // KeepInside may have moved the cursor or the scroll position, hence the second notice. No
    // cell or scroll event runs for it.
    Notify(Change::Value);
}

// The fixed counts come first, since the scroll range starts at them: 5 rows with 2 fixed allow a
// top row of 2 to 4. When all 5 are fixed, the inner max keeps the range valid and the top row
// becomes 5, one past the last row.
void FlexGrid::KeepInside() {
    State& s = state_;
    s.fixedRows = std::clamp(s.fixedRows, 0, s.rows);
    s.fixedCols = std::clamp(s.fixedCols, 0, s.cols);
    s.row = std::min(s.row, s.rows - 1);
    s.col = std::min(s.col, s.cols - 1);
    s.topRow = std::clamp(s.topRow, s.fixedRows, std::max(s.fixedRows, s.rows - 1));
    s.leftCol = std::clamp(s.leftCol, s.fixedCols, std::max(s.fixedCols, s.cols - 1));
}

void FlexGrid::SetRows(int rows) {
    Reshape(rows, state_.cols);
}

void FlexGrid::SetCols(int cols) {
    Reshape(state_.rows, cols);
}

void FlexGrid::SetFixedRows(int rows) {
    SetFixed(rows, state_.fixedCols);
}

void FlexGrid::SetFixedCols(int cols) {
    SetFixed(state_.fixedRows, cols);
}

// The grid stays scrolled by as many rows and columns as before: a grid that showed its first
// scrollable column shows the new first one, which a column that stops being fixed becomes.
void FlexGrid::SetFixed(int rows, int cols) {
    State& s = state_;
    // Measured before the fixed counts change: with 1 fixed row and top row 4 the grid is scrolled
    // by 3, so 2 fixed rows give top row 5.
    const int rowsScrolled = s.topRow - s.fixedRows;
    const int colsScrolled = s.leftCol - s.fixedCols;
    s.fixedRows = std::clamp(rows, 0, s.rows);
    s.fixedCols = std::clamp(cols, 0, s.cols);
    s.topRow = s.fixedRows + rowsScrolled;
    s.leftCol = s.fixedCols + colsScrolled;
    KeepInside();
    Notify(Change::Items);
}

GridAxis FlexGrid::RowAxis() const {
    return GridAxis(state_.rowHeights, state_.fixedRows, state_.topRow, Height());
}

GridAxis FlexGrid::ColAxis() const {
    return GridAxis(state_.colWidths, state_.fixedCols, state_.leftCol, Width());
}

// ---- cells -----------------------------------------------------------------------------

std::string FlexGrid::TextMatrix(int row, int col) const {
    // A place outside the grid reads as empty text; the cell setters ignore such a place without a
    // notice.
    const Cell* cell = CellAt(row, col);
    return cell != nullptr ? cell->text : std::string();
}

void FlexGrid::SetTextMatrix(int row, int col, std::string_view text) {
    if (Cell* cell = CellAt(row, col); cell != nullptr) {
        cell->text = text;
        Notify(Change::Items);
    }
}

// Resets text and formatting of the cells; shape, sizes, column alignments, cursor and scroll
// position stay.
void FlexGrid::Clear() {
    for (Cell& cell : state_.cells) {
        cell = Cell{};
    }
    Notify(Change::Items);
}

GridAlignment FlexGrid::ColAlignment(int col) const {
    // Reshape keeps at least one row, so asking for row 0 tests the column alone.
    return Contains(0, col) ? state_.colAlignments[static_cast<size_t>(col)]
                            : GridAlignment::General;
}

void FlexGrid::SetColAlignment(int col, GridAlignment alignment) {
    if (Contains(0, col)) {
        state_.colAlignments[static_cast<size_t>(col)] = alignment;
        Notify(Change::Items);
    }
}

GridAlignment FlexGrid::CellAlignment(int row, int col) const {
    const Cell* cell = CellAt(row, col);
    return cell != nullptr ? cell->alignment : GridAlignment::General;
}

void FlexGrid::SetCellAlignment(int row, int col, GridAlignment alignment) {
    if (Cell* cell = CellAt(row, col); cell != nullptr) {
        cell->alignment = alignment;
        Notify(Change::Items);
    }
}

bool FlexGrid::CellBold(int row, int col) const {
    const Cell* cell = CellAt(row, col);
    return cell != nullptr && cell->bold;
}

void FlexGrid::SetCellBold(int row, int col, bool bold) {
    if (Cell* cell = CellAt(row, col); cell != nullptr) {
        cell->bold = bold;
        Notify(Change::Items);
    }
}

bool FlexGrid::CellItalic(int row, int col) const {
    const Cell* cell = CellAt(row, col);
    return cell != nullptr && cell->italic;
}

void FlexGrid::SetCellItalic(int row, int col, bool italic) {
    if (Cell* cell = CellAt(row, col); cell != nullptr) {
        cell->italic = italic;
        Notify(Change::Items);
    }
}

int FlexGrid::ColWidth(int col) const {
    return Contains(0, col) ? state_.colWidths[static_cast<size_t>(col)] : 0;
}

void FlexGrid::SetColWidth(int col, int twips) {
    if (Contains(0, col)) {
        state_.colWidths[static_cast<size_t>(col)] = std::max(twips, 0);
        Notify(Change::Items);
    }
}

int FlexGrid::RowHeight(int row) const {
    return Contains(row, 0) ? state_.rowHeights[static_cast<size_t>(row)] : 0;
}

void FlexGrid::SetRowHeight(int row, int twips) {
    if (Contains(row, 0)) {
        state_.rowHeights[static_cast<size_t>(row)] = std::max(twips, 0);
        Notify(Change::Items);
    }
}

// ---- cursor and scrolling ----------------------------------------------------------------

void FlexGrid::SetRow(int row) {
    // A row outside the grid is ignored. Setting the current row again still runs the enter and
    // row-change events, because always is true.
    if (Contains(row, state_.col)) {
        MoveCursor(row, state_.col, true);
    }
}

void FlexGrid::SetCol(int col) {
    if (Contains(state_.row, col)) {
        MoveCursor(state_.row, col, true);
    }
}

// Order of a real move: onLeaveCell while the old position still stands, then the new position,
// scrolling, onEnterCell and onRowColChange. Without a move, always decides whether the last two
// run.
void FlexGrid::MoveCursor(int row, int col, bool always) {
    const EventScope scope(Parent());
    if (row != state_.row || col != state_.col) {
        RunEvent(Parent(), onLeaveCell);
        // The handler may have changed the shape or let the grid go.
        if (Detached() || !Contains(row, col)) {
            return;
        }
        state_.row = row;
        state_.col = col;
        Notify(Change::Value);
        // This may run onScroll, so that handler comes before onEnterCell and already sees the new
        // cursor.
        ShowCursor();
    } else if (!always) {
        return;
    }
    // Each handler may let the grid go, so this is asked again before each further event.
    if (!Detached()) {
        RunEvent(Parent(), onEnterCell);
    }
    if (!Detached()) {
        RunEvent(Parent(), onRowColChange);
    }
}

// The user cannot enter fixed cells, and choosing the current cell again runs no event.
void FlexGrid::MoveByUser(int row, int col) {
    if (row >= state_.fixedRows && col >= state_.fixedCols && Contains(row, col)) {
        MoveCursor(row, col, false);
    }
}

void FlexGrid::ShowCursor() {
    Scroll(RowAxis().FirstToShow(state_.row), ColAxis().FirstToShow(state_.col));
}

void FlexGrid::SetTopRow(int row) {
    Scroll(row, state_.leftCol);
}

void FlexGrid::SetLeftCol(int col) {
    Scroll(state_.topRow, col);
}

int FlexGrid::ScrollEndRow() const {
    // Limited on reading, not on writing: an end row of 50 reads as 9 in a grid of 10 rows with 1
    // fixed, and as 50 once the grid has grown to 100 rows.
    return std::clamp(state_.scrollEndRow, state_.fixedRows,
                      std::max(state_.fixedRows, state_.rows - 1));
}

void FlexGrid::SetScrollEndRow(int row) {
    if (row != state_.scrollEndRow) {
        state_.scrollEndRow = row;
        Notify(Change::Value);
    }
}

void FlexGrid::Scroll(int topRow, int leftCol) {
    const int oldTop = state_.topRow;
    const int oldLeft = state_.leftCol;
    state_.topRow = topRow;
    state_.leftCol = leftCol;
    KeepInside();
    // Compared after the limits are applied, so asking for row 20 when the top row already stands
    // at the last possible row 9 runs no event.
    if (state_.topRow == oldTop && state_.leftCol == oldLeft) {
        return;
    }
    Notify(Change::Value);
    RunEvent(Parent(), onScroll);
}

// ---- the user's hand -------------------------------------------------------------------

bool FlexGrid::clickCell(int row, int col, int button, int shift) {
    const std::optional<double> x = ColAxis().ShownMiddle(col);
    const std::optional<double> y = RowAxis().ShownMiddle(row);
    if (!x || !y || !Reachable()) {
        return false;
    }
    const EventScope scope(Parent());
    mouseDown(button, shift, *x, *y);
    mouseUp(button, shift, *x, *y);
    if (button == MouseButton::Left) {
        clickAfterPress();
    }
    return true;
}

bool FlexGrid::doubleClickCell(int row, int col) {
    const std::optional<double> x = ColAxis().ShownMiddle(col);
    const std::optional<double> y = RowAxis().ShownMiddle(row);
    return x && y && doubleClick(0, *x, *y);
}

bool FlexGrid::scrollTo(int topRow, int leftCol) {
    if (!Reachable()) {
        return false;
    }
    InputReaches(Parent(), false);
    const EventScope scope(Parent());
    // The end row limits the user only, and never pulls back a grid that code has scrolled past
    // it. With end row 20, asking for 30 gives 20 from top row 5, but stays at 25 from top row 25.
    Scroll(std::min(topRow, std::max(ScrollEndRow(), state_.topRow)), leftCol);
    return true;
}

bool FlexGrid::dragColumnBorder(int col, int twips) {
    if (!Reachable() || !Contains(0, col)) {
        return false;
    }
    InputReaches(Parent(), false);
    SetColWidth(col, twips);
    return true;
}

void FlexGrid::MouseAt(double x, double y) {
    mouseRow_ = RowAxis().At(y);
    mouseCol_ = ColAxis().At(x);
}

// Uses the cell that MouseAt recorded last, so MouseAt has to run first for the same press.
void FlexGrid::PressAction(int button) {
    if (button == MouseButton::Left) {
        MoveByUser(mouseRow_, mouseCol_);
    }
}

void FlexGrid::KeyAction(int keyCode, int) {
    // At least one row, so the page keys still move when no row fits wholly.
    const int page = std::max(1, RowAxis().WhollyShownCount());
    const int row = state_.row;
    const int col = state_.col;
    switch (keyCode) {
        case Key::Up:
            // From the first scrollable row this names a fixed row, which MoveByUser refuses, so
            // the cursor stays.
            MoveByUser(row - 1, col);
            break;
        case Key::Down:
            // Leaves the fixed rows in one step: from row 0 with 2 fixed rows the target is row 2,
            // as row 1 would be refused.
            MoveByUser(std::max(row + 1, state_.fixedRows), col);
            break;
        case Key::Left:
            MoveByUser(row, col - 1);
            break;
        case Key::Right:
            MoveByUser(row, std::max(col + 1, state_.fixedCols));
            break;
        case Key::PageUp:
            MoveByUser(std::max(row - page, state_.fixedRows), col);
            break;
        case Key::PageDown:
            MoveByUser(std::clamp(row + page, state_.fixedRows, state_.rows - 1), col);
            break;
        default:
            break;
    }
}

// ---- design values -----------------------------------------------------------------------

void FlexGrid::KeepDesignValues() {
    StyledControl::KeepDesignValues();
    design_ = state_;
}

void FlexGrid::RestoreDesignValues() {
    StyledControl::RestoreDesignValues();
    // Brings back cells, sizes, cursor and scroll position in one assignment, without running cell
    // or scroll events. The recorded mouse cell is dropped because it belongs to the shape just
    // replaced.
    state_ = design_;
    mouseRow_ = -1;
    mouseCol_ = -1;
    Notify(Change::Items);
    Notify(Change::Value);
}

// The cast is unchecked, so other must be a FlexGrid. The copy takes the cell texts, cursor and
// scroll position along with the shape.
void FlexGrid::CopyPropertiesFrom(const Control& other) {
    StyledControl::CopyPropertiesFrom(other);
    state_ = static_cast<const FlexGrid&>(other).state_;
}

}  // namespace kv
