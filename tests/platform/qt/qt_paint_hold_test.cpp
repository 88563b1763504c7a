// When a handler lets events run: what it changed is painted when it is done, unless it has run
// so long that the user would see nothing happen.

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QWidget>

#include "tests/platform/qt/paint_count.h"
#include "tests/platform/qt/qt_window.h"

namespace kv::test {
namespace {

class QtPaintHold : public QtWindow {
  protected:
    QtPaintHold() {
        form.Show();
        QCoreApplication::processEvents();
    }
};

TEST_F(QtPaintHold, AChangeMadeWhileEventsRunIsPaintedWhenTheHandlerEnds) {
    PaintCount paints(*windows.Backend().WidgetOf(form.Label1));
    for (const char* caption : {"First", "Second", "Third"}) {
        form.Label1.SetCaption(caption);
        windows.Backend().ProcessEvents();
    }
    EXPECT_EQ(paints.count, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, 1);
}

TEST_F(QtPaintHold, AHandlerThatRunsLongShowsItsProgress) {
    PaintCount paints(*windows.Backend().WidgetOf(form.Label1));
    form.Label1.SetCaption("Working");
    windows.Backend().ProcessEvents();
    QThread::msleep(250);
    form.Label1.SetCaption("Still working");
    windows.Backend().ProcessEvents();
    EXPECT_GE(paints.count, 1);
}

}  // namespace
}  // namespace kv::test
