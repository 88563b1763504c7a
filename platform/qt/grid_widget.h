#pragma once
// The widget of a flexible grid, painted from the grid's own state with the one twips-to-pixels
// scale, so the cells lie where CellLeft and CellTop say: fixed cells grey like headers, bold
// cells, each cell's alignment, the current cell framed. Scroll bars show when the cells do
// not fit. What the user does on the widget itself (keys on it, the scroll bars and the wheel,
// a drag of a column border in the fixed rows) comes back through the callbacks, which the
// backend sends to the grid's input methods; clicks on cells go the way of every control's
// mouse.

#include <QPixmap>
#include <QScrollBar>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/flex_grid.h"

class QMouseEvent;

namespace kv {

class GridWidget : public QWidget {
  public:
    GridWidget(const FlexGrid& grid, double twipsPerPixelX, double twipsPerPixelY);
    // The grid is gone; the widget shows nothing more.
    void Forget() { grid_ = nullptr; }
    // Shows the grid's state again, once for all the changes a handler makes: the widget is
    // painted only when what it shows differs from its last paint.
    void Refresh();
    // Shows the changes every grid waits to show; the backend calls it as each input's handler
    // returns, so that the window's next paint has them.
    static void ShowPendingChanges();
    // Whether the widget takes the mouse event itself instead of the grid: a press on a column
    // border in the fixed rows starts a drag, which takes the moves and the release.
    bool TakesMouse(const QMouseEvent& mouse) const;

    std::function<void(int col, int twips)> onBorderDragged;
    std::function<void(int topRow, int leftCol)> onScrolled;
    std::function<void(int keyCode, int shift)> onKey;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    struct Drag {
        int col = -1;
        double fromX = 0;
        int fromWidth = 0;
    };

    // The column whose right border lies within reach of the point in the fixed rows; -1 for
    // none.
    int BorderAt(QPointF point) const;
    void DragTo(double x);
    void ShowChanges();
    void PlaceScrollBars();
    // What a paint of the grid shows, as bytes: the shown rows and columns, their places,
    // cells and the cursor.
    std::string ShownState() const;
    void ShowPointer(bool overBorder);
    // The cell's pixels on the widget.
    QRect CellRect(const GridAxis& rows, const GridAxis& cols, int row, int col) const;
    void PaintCells(QPainter& painter);
    void PaintCell(QPainter& painter, const QRect& cell, int row, int col);

    const FlexGrid* grid_;
    double twipsPerPixelX_;
    double twipsPerPixelY_;
    QScrollBar* vertical_;
    QScrollBar* horizontal_;
    Drag drag_;
    bool refreshPending_ = false;
    // What the last paint showed, and its picture.
    std::string painted_;
    QPixmap picture_;
};

}  // namespace kv
