// When a handler lets events run: what it changed is painted when it is done, unless it has run
// so long that the user would see nothing happen.

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QWidget>

#include "tests/platform/qt/qt_window.h"

namespace kv::test {
namespace {

class LabelPaints : public QObject {
  public:
    explicit LabelPaints(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

class QtPaintHold : public QtWindow {
  protected:
    QtPaintHold() {
        form.Show();
        QCoreApplication::processEvents();
    }
};

TEST_F(QtPaintHold, AChangeMadeWhileEventsRunIsPaintedWhenTheHandlerEnds) {
    const LabelPaints paints(*windows.Backend().WidgetOf(form.Label1));
    for (const char* caption : {"First", "Second", "Third"}) {
        form.Label1.SetCaption(caption);
        windows.Backend().ProcessEvents();
    }
    EXPECT_EQ(paints.count, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, 1);
}

TEST_F(QtPaintHold, AHandlerThatRunsLongShowsItsProgress) {
    const LabelPaints paints(*windows.Backend().WidgetOf(form.Label1));
    form.Label1.SetCaption("Working");
    windows.Backend().ProcessEvents();
    QThread::msleep(250);
    form.Label1.SetCaption("Still working");
    windows.Backend().ProcessEvents();
    EXPECT_GE(paints.count, 1);
}

}  // namespace
}  // namespace kv::test
