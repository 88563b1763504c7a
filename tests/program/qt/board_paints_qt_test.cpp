// How often the planning board is painted on the real window: once for each change the user
// makes, however many times its handlers let events run while they draw.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "tests/program/qt/full_paints.h"
#include "tests/program/qt/main_window_qt.h"
#include "ui/main/view_switching.h"

namespace kv::test {
namespace {

// Counts full paints of the board widget while a key or a mouse click is sent straight to it. The
// constructor sizes the window, opens the entry view and settles before a test starts counting.
// Click and PressKey send both halves of an input and then settle, so the paints it leads to have
// happened when the test reads the counter.
class BoardPaintsQt : public MainWindowQt {
  protected:
    BoardPaintsQt() {
        SizeWindow(9600, 7200);
        ShowEntryView(-1);
        Settle();
    }

    QWidget& Board() { return *WidgetOf(F_MAIN1().Picture3); }

    void Click(QPointF at) {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, Board().mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(&Board(), &event);
        }
        Settle();
    }

    void PressKey(Qt::Key key) {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier);
            QApplication::sendEvent(&Board(), &event);
        }
        Settle();
    }
};

TEST_F(BoardPaintsQt, APageDownPaintsTheBoardOnce) {
    Click(QPointF(10, 10));
    // The counter starts after the opening click, so paints from that click are not counted.
    const FullPaints paints(Board());
    PressKey(Qt::Key_PageDown);
    // Without this check the paint count could come from a key press that moved nothing.
    ASSERT_GT(Shared().FirstVisibleRow, 0) << "the board has scrolled";
    EXPECT_EQ(paints.count, 1);
}

TEST_F(BoardPaintsQt, EachInputOfAClickPaintsTheBoardAtMostOnce) {
    Click(QPointF(10, 10));
    const FullPaints paints(Board());
    const QPointF middle(Board().width() / 2.0, Board().height() / 2.0);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The count keeps growing, so the difference gives the paints of this one event, press or
        // release.
        const int before = paints.count;
        QMouseEvent event(type, middle, Board().mapToGlobal(middle), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&Board(), &event);
        Settle();
        EXPECT_LE(paints.count - before, 1) << "event " << type;
    }
    // Integer division: with 7 visible columns the middle point must select column 3. This also
    // proves that the click reached the board.
    EXPECT_EQ(Shared().SelectedColumn, Shared().VisibleColumns / 2);
}

}  // namespace
}  // namespace kv::test
