// When a picture box is painted: a drawing reaches the screen once the loop waits, also where
// the box was hidden when it was drawn, and a loop with nothing to do paints nothing.

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "platform/color.h"
#include "platform/qt/control_widgets.h"
#include "tests/platform/qt/paint_count.h"
#include "tests/platform/qt/qt_window.h"

namespace kv::test {
namespace {

class QtCanvasPaint : public QtWindow {
  protected:
    QtCanvasPaint() {
        form.Picture1.SetBackColor(Rgb(255, 255, 255));
        RunLoopFor(100);
    }

    CanvasWidget& Canvas() {
        return *dynamic_cast<CanvasWidget*>(windows.Backend().WidgetOf(form.Picture1));
    }

    // The program's own loop, as it runs between the user's inputs.
    void RunLoopFor(int ms) {
        bool due = false;
        QTimer::singleShot(ms, [&due] { due = true; });
        windows.RunWhile([&due] { return !due; });
    }

    // The colour on the screen (not a fresh paint) at a point inside the box's border.
    QColor Shown(QPoint inside) {
        const QPoint at = Canvas().mapTo(&Window(), Canvas().contentsRect().topLeft() + inside);
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(Window().winId());
        return screen.toImage().pixelColor(at * screen.devicePixelRatio());
    }

    void FillBlue() { form.Picture1.Line(0, 0, 3000, 1500, Rgb(0, 0, 255), LineShape::FilledBox); }
};

const QColor kBlue(0, 0, 255);

// A frame moved over one cell paints that cell alone; the rest of a drawing made before it
// must still be painted when the loop waits.
TEST_F(QtCanvasPaint, APaintOfAPartLeavesTheNewDrawingToShow) {
    FillBlue();
    Canvas().repaint(QRect(0, 0, 4, 4));
    EXPECT_NE(Shown({100, 50}), kBlue);
    RunLoopFor(100);
    EXPECT_EQ(Shown({100, 50}), kBlue);
}

// A box half beyond its window's edge is painted only where it shows; the loop must not
// repaint it for ever, and the rest must show the drawing once it is scrolled into view.
TEST_F(QtCanvasPaint, APartlyHiddenBoxIsNotRepaintedWhileIdle) {
    form.Picture1.Move(7500, 150, 3000, 1500);
    RunLoopFor(100);
    ASSERT_LT(Canvas().visibleRegion().boundingRect().width(), Canvas().width());
    FillBlue();
    RunLoopFor(100);
    EXPECT_EQ(Shown({20, 50}), kBlue);

    PaintCount paints(Canvas());
    RunLoopFor(1000);
    EXPECT_EQ(paints.count, 0);

    form.Picture1.Move(5700, 150, 3000, 1500);
    RunLoopFor(100);
    EXPECT_EQ(Shown({20, 50}), kBlue);
    EXPECT_EQ(Shown({180, 50}), kBlue) << "the part that was hidden";
}

}  // namespace
}  // namespace kv::test
