/*
 * Paints a FlexGrid and reports the user's input on it through callbacks, without changing the
 * grid itself. A change to the grid arrives through Refresh, which puts the widget on a list
 * shared by all grids and queues ShowChanges; ShowPendingChanges empties that list sooner.
 * ShowChanges places the scroll bars and asks for a paint only if the bytes of ShownState differ
 * from those of the last picture. The paint handler makes the same comparison before it draws the
 * cells again into a kept pixmap. Grid measures are in twips and widget measures in pixels, so the
 * two factors convert between them.
 */
#include "platform/qt/grid_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/look.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/qt_colors.h"
#include "platform/qt/qt_screen.h"
#include "platform/qt/qt_text.h"

namespace kv {

namespace {

// How near a column's right border the pointer grabs it, in pixels.
constexpr double kBorderReach = 3;
// Rows a turn of the mouse wheel scrolls.
constexpr int kWheelRows = 3;

// Only blanks around the number are skipped, and the rest must be used up whole: " 12.5 " counts,
// "12 kg" does not. from_chars ignores the locale and takes no leading plus sign, so "1,5" and
// "+5" are text.
bool IsNumber(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return false;
    }
    const char* end = text.data() + text.find_last_not_of(' ') + 1;
    double value = 0;
    const auto [stop, error] = std::from_chars(text.data() + first, end, value);
    return error == std::errc() && stop == end;
}

Qt::Alignment QtAlignmentOf(GridAlignment alignment, const std::string& text) {
    if (alignment == GridAlignment::General) {
        return (IsNumber(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
    // Values other than General must lie in 0 to 8, counted down each column of places first: 5
    // gives 5 / 3 = 1 and 5 % 3 = 2, centred across and at the bottom.
    const int value = static_cast<int>(alignment);
    const Qt::Alignment across[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const Qt::Alignment down[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return across[value / 3] | down[value % 3];
}

// Holds QPointers because a grid may be destroyed while it waits here; its entry then reads as
// null.
std::vector<QPointer<GridWidget>>& PendingGrids() {
    static std::vector<QPointer<GridWidget>> grids;
    return grids;
}

}  // namespace

GridWidget::GridWidget(const FlexGrid& grid, double twipsPerPixelX, double twipsPerPixelY)
    : grid_(&grid),
      twipsPerPixelX_(twipsPerPixelX),
      twipsPerPixelY_(twipsPerPixelY),
      vertical_(new QScrollBar(Qt::Vertical, this)),
      horizontal_(new QScrollBar(Qt::Horizontal, this)) {
    for (QScrollBar* bar : {vertical_, horizontal_}) {
        bar->hide();
        // One report carries both positions, whichever bar moved. The callback is looked up at
        // each signal, so it may be set after construction.
        QObject::connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (onScrolled) {
                onScrolled(vertical_->value(), horizontal_->value());
            }
        });
    }
}

void GridWidget::Refresh() {
    // A grid is filled a cell at a time; each cell's change reaches here.
    if (refreshPending_) {
        return;
    }
    // Stays set until ShowChanges runs, so filling a hundred cells in a row leaves one list entry
    // and one queued call.
    refreshPending_ = true;
    PendingGrids().emplace_back(this);
    // Changes made outside an input's handler show when the loop runs.
    QMetaObject::invokeMethod(
        this, [this] { ShowChanges(); }, Qt::QueuedConnection);
}

void GridWidget::ShowPendingChanges() {
    std::vector<QPointer<GridWidget>> pending;
    // Taking the list out first lets a Refresh during the loop add to a fresh list instead of the
    // one being walked.
    pending.swap(PendingGrids());
    for (const QPointer<GridWidget>& grid : pending) {
        if (grid != nullptr) {
            grid->ShowChanges();
        }
    }
}

void GridWidget::ShowChanges() {
    // The list and the queued call both lead here; whichever comes second finds the flag cleared
    // and has nothing to do.
    if (!refreshPending_) {
        return;
    }
    refreshPending_ = false;
    PlaceScrollBars();
    if (grid_ != nullptr && ShownState() != painted_) {
        update();
    }
}

// Packs what the picture depends on into bytes that can be compared at once: cursor, fixed area,
// places, sizes, and the text and style of the shown cells. Whatever PaintCells newly reads from
// the grid must be added here, or its changes will not be painted. The grid must not be null.
std::string GridWidget::ShownState() const {
    const FlexGrid& grid = *grid_;
    std::string state;
    const auto add = [&state](int value) {
        state.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    add(grid.Row());
    add(grid.Col());
    add(grid.FixedRows());
    add(grid.FixedCols());
    const GridAxis rows = grid.RowAxis();
    const GridAxis cols = grid.ColAxis();
    const std::vector<int> shownRows = rows.Shown();
    const std::vector<int> shownCols = cols.Shown();
    for (int row : shownRows) {
        add(row);
        add(rows.Start(row));
        add(grid.RowHeight(row));
    }
    // Separates rows from columns, so that the end of one list cannot be taken for the start of
    // the other.
    add(-1);
    for (int col : shownCols) {
        add(col);
        add(cols.Start(col));
        add(grid.ColWidth(col));
        add(static_cast<int>(grid.ColAlignment(col)));
    }
    for (int row : shownRows) {
        for (int col : shownCols) {
            const std::string text = grid.TextMatrix(row, col);
            // The length goes before the text so that neighbouring cells "ab" and "c" differ from
            // "a" and "bc".
            add(static_cast<int>(text.size()));
            state += text;
            add(static_cast<int>(grid.CellAlignment(row, col)));
            add((grid.CellBold(row, col) ? 1 : 0) + (grid.CellItalic(row, col) ? 2 : 0));
        }
    }
    return state;
}

void GridWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceScrollBars();
}

void GridWidget::PlaceScrollBars() {
    if (grid_ == nullptr) {
        return;
    }
    const FlexGrid& grid = *grid_;
    // A bar also shows while the grid is scrolled away from its first free row or column, even if
    // everything would fit; otherwise the user could not scroll back.
    const bool down = grid.RowAxis().Total() > grid.Height() || grid.TopRow() > grid.FixedRows();
    const bool across = grid.ColAxis().Total() > grid.Width() || grid.LeftCol() > grid.FixedCols();
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // With both bars shown, each stops short of the corner: a widget 200 pixels high with bars 16
    // wide gets a vertical bar of 184.
    vertical_->setGeometry(width() - extent, 0, extent, height() - (across ? extent : 0));
    horizontal_->setGeometry(0, height() - extent, width() - (down ? extent : 0), extent);
    vertical_->setVisible(down);
    horizontal_->setVisible(across);
    // Setting the range or value would otherwise emit valueChanged and report the grid's own
    // position as a scroll by the user.
    const QSignalBlocker blockDown(vertical_);
    const QSignalBlocker blockAcross(horizontal_);
    // The range reaches at least to TopRow, since setValue would cut a larger value down to the
    // maximum.
    vertical_->setRange(grid.FixedRows(), std::max(grid.ScrollEndRow(), grid.TopRow()));
    vertical_->setPageStep(std::max(1, grid.RowAxis().WhollyShownCount()));
    vertical_->setValue(grid.TopRow());
    horizontal_->setRange(grid.FixedCols(), std::max(grid.FixedCols(), grid.Cols() - 1));
    horizontal_->setValue(grid.LeftCol());
}

// Rounds the edges, not the width, so that adjoining cells share an edge without gap or overlap.
// At 15 twips per pixel, two columns of 100 twips run from 0 to 7 and from 7 to 13 pixels.
QRect GridWidget::CellRect(const GridAxis& rows, const GridAxis& cols, int row, int col) const {
    const int left = static_cast<int>(std::lround(cols.Start(col) / twipsPerPixelX_));
    const int top = static_cast<int>(std::lround(rows.Start(row) / twipsPerPixelY_));
    const int right =
        static_cast<int>(std::lround((cols.Start(col) + grid_->ColWidth(col)) / twipsPerPixelX_));
    const int bottom =
        static_cast<int>(std::lround((rows.Start(row) + grid_->RowHeight(row)) / twipsPerPixelY_));
    return QRect(left, top, right - left, bottom - top);
}

void GridWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (grid_ == nullptr) {
        painter.fillRect(rect(), palette().color(QPalette::Dark));
        return;
    }
    // A grid filled again as it was (a window refreshed whole) shows its last picture.
    std::string state = ShownState();
    // The pixmap is measured in device pixels: a widget of 100 by 50 at a ratio of 2 needs 200 by
    // 100. A resize or a move to another screen density therefore draws the cells again.
    if (state != painted_ || picture_.size() != size() * devicePixelRatio()) {
        painted_ = std::move(state);
        picture_ = QPixmap(size() * devicePixelRatio());
        // Has to be set before the painter is opened, so that PaintCells can work in widget
        // coordinates.
        picture_.setDevicePixelRatio(devicePixelRatio());
        QPainter onPicture(&picture_);
        PaintCells(onPicture);
    }
    painter.drawPixmap(0, 0, picture_);
}

void GridWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        // Font and palette are not part of ShownState. An empty string never equals a state, which
        // has at least the cursor and fixed counts, so the next paint draws afresh.
        painted_.clear();
    }
}

void GridWidget::PaintCells(QPainter& painter) {
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    const FlexGrid& grid = *grid_;
    const GridAxis rows = grid.RowAxis();
    const GridAxis cols = grid.ColAxis();
    const std::vector<int> shownRows = rows.Shown();
    const std::vector<int> shownCols = cols.Shown();
    for (int row : shownRows) {
        for (int col : shownCols) {
            PaintCell(painter, CellRect(rows, cols, row, col), row, col);
        }
    }
    const bool cursorFixed = grid.Row() < grid.FixedRows() || grid.Col() < grid.FixedCols();
    const bool cursorShown =
        std::find(shownRows.begin(), shownRows.end(), grid.Row()) != shownRows.end() &&
        std::find(shownCols.begin(), shownCols.end(), grid.Col()) != shownCols.end();
    // Drawn after the cells, whose fill would cover it. A cursor in a fixed row or column gets no
    // mark.
    if (!cursorFixed && cursorShown) {
        painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // drawRect reaches one pixel past the rectangle's right and bottom, so taking off 2 there
        // leaves the dots just inside the grid lines.
        painter.drawRect(CellRect(rows, cols, grid.Row(), grid.Col()).adjusted(1, 1, -2, -2));
    }
}

void GridWidget::PaintCell(QPainter& painter, const QRect& cell, int row, int col) {
    const FlexGrid& grid = *grid_;
    const bool fixed = row < grid.FixedRows() || col < grid.FixedCols();
    painter.fillRect(cell, fixed ? ToQColor(kButtonFace) : palette().color(QPalette::Base));
    painter.setPen(fixed ? ToQColor(SystemColor(16)) : QColor(192, 192, 192));
    // Each cell draws only its right and bottom line; the left and top ones belong to its
    // neighbours.
    painter.drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
    painter.drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
    const std::string text = grid.TextMatrix(row, col);
    if (text.empty()) {
        return;
    }
    QFont font = this->font();
    font.setBold(grid.CellBold(row, col));
    font.setItalic(grid.CellItalic(row, col));
    painter.setFont(font);
    painter.setPen(fixed ? ToQColor(kButtonText) : palette().color(QPalette::Text));
    // The cell's own alignment goes before the column's. If both are General, the text decides:
    // numbers to the right, the rest to the left.
    const GridAlignment alignment = grid.CellAlignment(row, col) != GridAlignment::General
                                        ? grid.CellAlignment(row, col)
                                        : grid.ColAlignment(col);
    painter.drawText(cell.adjusted(3, 1, -3, -1), QtAlignmentOf(alignment, text), ToQString(text));
}

// Gives the column whose right border is within reach of the point, or -1. Only the fixed rows
// count, so a press on the cells below grabs no border. With a border at pixel 80, x from 77 to 83
// finds it.
int GridWidget::BorderAt(QPointF point) const {
    if (grid_ == nullptr) {
        return -1;
    }
    const int row = grid_->RowAxis().At(point.y() * twipsPerPixelY_);
    if (row < 0 || row >= grid_->FixedRows()) {
        return -1;
    }
    const GridAxis cols = grid_->ColAxis();
    for (int col : cols.Shown()) {
        const double border = (cols.Start(col) + grid_->ColWidth(col)) / twipsPerPixelX_;
        if (std::abs(point.x() - border) <= kBorderReach) {
            return col;
        }
    }
    return -1;
}

bool GridWidget::TakesMouse(const QMouseEvent& mouse) const {
    // During a drag all mouse events belong to the widget, wherever the pointer is.
    if (drag_.col >= 0) {
        return true;
    }
    return mouse.type() == QEvent::MouseButtonPress && mouse.button() == Qt::LeftButton &&
           BorderAt(mouse.position()) >= 0;
}

void GridWidget::mousePressEvent(QMouseEvent* event) {
    const int col = event->button() == Qt::LeftButton ? BorderAt(event->position()) : -1;
    if (col >= 0) {
        // Keeps the width and pointer place at the press, from which DragTo works out each new
        // width.
        drag_ = Drag{col, event->position().x(), grid_->ColWidth(col)};
    }
    event->accept();
}

void GridWidget::mouseMoveEvent(QMouseEvent* event) {
    if (drag_.col >= 0) {
        DragTo(event->position().x());
    } else {
        ShowPointer(BorderAt(event->position()) >= 0);
    }
    event->accept();
}

void GridWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (drag_.col >= 0) {
        DragTo(event->position().x());
        // A default Drag must hold a negative col, the sign by which the other handlers know that
        // no drag is under way.
        drag_ = Drag{};
    }
    event->accept();
}

void GridWidget::DragTo(double x) {
    // Reckoned from the start of the drag, not the last move, so rounding does not add up. At 15
    // twips per pixel, 20 pixels to the right turn 1500 into 1800; a drag past the column's left
    // edge gives 0.
    const double width = drag_.fromWidth + (x - drag_.fromX) * twipsPerPixelX_;
    if (onBorderDragged) {
        onBorderDragged(drag_.col, static_cast<int>(std::lround(std::max(width, 0.0))));
    }
}

void GridWidget::ShowPointer(bool overBorder) {
    if (overBorder) {
        setCursor(Qt::SplitHCursor);
    } else if (grid_ == nullptr || grid_->MousePointer() == MousePointer::Default) {
        // Without a pointer of its own the widget goes back to showing its parent's.
        unsetCursor();
    } else {
        setCursor(CursorShapeOf(grid_->MousePointer()));
    }
}

void GridWidget::keyPressEvent(QKeyEvent* event) {
    if (onKey) {
        onKey(WindowsKeyCode(*event), ShiftOf(event->modifiers()));
    }
    // Accepted even without a callback, since Qt would pass an ignored key on to the parent
    // widget.
    event->accept();
}

void GridWidget::wheelEvent(QWheelEvent* event) {
    const int turns = event->angleDelta().y() / 120;
    if (turns != 0 && grid_ != nullptr && onScrolled) {
        // Qt reports 120 for a notch, positive when turned away from the user: from row 10 one
        // notch up asks for row 7. The result is not limited here, so the callback must cope with
        // rows outside the grid, such as -2 from row 1.
        onScrolled(grid_->TopRow() - kWheelRows * turns, grid_->LeftCol());
    }
    event->accept();
}

}  // namespace kv
