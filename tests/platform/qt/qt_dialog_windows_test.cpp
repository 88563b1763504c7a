// Windows shown over others on the real window system: a dialog belongs to the window that
// opened it, so the window manager keeps it above that window, and a message box shows over
// windows that show what was drawn on them.

#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "platform/message_box.h"
#include "tests/platform/qt/qt_window.h"

namespace kv::test {
namespace {

class QtDialogWindows : public QtWindow {
  protected:
    QtDialogWindows() {
        dialog.Move(1500, 1500, 4000, 3000);
        form.Command1.onClick = [this] { dialog.Show(); };
    }
    ~QtDialogWindows() override { dialog.Hide(); }

    QWindow* HandleOf(const Form& window) {
        return windows.Backend().WindowOf(window)->windowHandle();
    }

    SampleForm dialog;
};

TEST_F(QtDialogWindows, ADialogStaysAboveItsOwnerAfterAClickOnTheOwner) {
    QTest::mouseClick(WidgetOf<QPushButton>(form.Command1), Qt::LeftButton);
    Settle();
    ASSERT_TRUE(dialog.Visible());
    QTest::mouseClick(windows.Backend().WindowOf(form)->centralWidget(), Qt::LeftButton, {},
                      QPoint(5, 5));
    Settle();
    ASSERT_NE(HandleOf(dialog), nullptr);
    EXPECT_TRUE(HandleOf(dialog)->isVisible());
    EXPECT_EQ(HandleOf(dialog)->transientParent(), HandleOf(form));

    // Shown again as a window of its own, it belongs to none.
    dialog.Hide();
    dialog.SetMainWindow(true);
    QTest::mouseClick(WidgetOf<QPushButton>(form.Command1), Qt::LeftButton);
    Settle();
    EXPECT_EQ(HandleOf(dialog)->transientParent(), nullptr);
}

// What the window system shows of a window, as it shows it (no fresh painting).
QImage Shown(QWidget& window) {
    return window.screen()->grabWindow(window.winId()).toImage();
}

// The box waits in an event loop of its own; the window behind it shows what was drawn on it,
// all of it, before the box came.
TEST_F(QtDialogWindows, AMessageBoxComesOverTheWindowItBelongsToShowingItsDrawing) {
    form.Picture1.SetBackColor(Rgb(255, 255, 255));
    form.Picture1.Refresh();
    Settle();
    QWidget* parent = nullptr;
    QColor middle;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        parent = box->parentWidget();
        QWidget* canvas = WidgetOf<QWidget>(form.Picture1);
        const QPoint at = canvas->mapTo(&Window(), canvas->rect().center());
        middle = Shown(Window()).pixelColor(at);
        box->button(QMessageBox::Ok)->click();
    });
    form.Command1.onClick = [this] {
        form.Picture1.Line(0, 0, form.Picture1.ScaleWidth(), form.Picture1.ScaleHeight(),
                           Rgb(0, 0, 255), LineShape::FilledBox);
        Platform().messageBox->Show("Invalid Duration.", buttons::kOkOnly, "Error");
    };
    QTest::mouseClick(WidgetOf<QPushButton>(form.Command1), Qt::LeftButton);
    EXPECT_EQ(parent, &Window());
    EXPECT_EQ(middle, QColor(0, 0, 255));
}

}  // namespace
}  // namespace kv::test
