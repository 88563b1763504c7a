// The keyboard across the windows: the window system's activation and Qt's focus follow the
// control that has the focus, whatever window came, went or was disabled between, so the keys
// the window system delivers reach it.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include "platform/controls.h"
#include "tests/platform/qt/qt_window.h"

namespace kv::test {
namespace {

class BoxForm : public Form {
  public:
    BoxForm() : Form("F_Box") {
        Move(6000, 0, 3000, 1500);
        Name.Move(150, 150, 2000, 300);
    }
    TextBox Name{*this, "Name"};
};

class QtFocus : public QtWindow {
  protected:
    // The sample window active, Text2 (not the first of Qt's focus chain) with the focus.
    QtFocus() {
        form.Text2.SetText("");
        Window().activateWindow();
        Settle();
        form.Text2.SetFocus();
        Settle();
    }
    ~QtFocus() override { box.Hide(); }

    // A key as the window system delivers it: to the active window.
    static void Type(Qt::Key key) {
        QWindow* active = QGuiApplication::focusWindow();
        ASSERT_NE(active, nullptr) << "no window has the keyboard";
        QTest::keyClick(active, key);
        Settle();
    }

    void ExpectKeysReachText2() {
        Type(Qt::Key_A);
        EXPECT_EQ(form.Text2.Text(), "a");
        EXPECT_EQ(form.ActiveControl(), &form.Text2);
        EXPECT_EQ(QApplication::focusWidget(), WidgetOf<QLineEdit>(form.Text2));
    }

    BoxForm box;
};

// A window shown and hidden at once is activated by the window system only after it hid.
TEST_F(QtFocus, AWindowActivatedAfterItHidGivesTheKeysBack) {
    box.Show();
    box.Hide();
    Settle();
    Settle();
    ExpectKeysReachText2();
}

// Qt takes the focus from the widgets of a window it disables, as a long operation does.
TEST_F(QtFocus, AWindowEnabledAgainGivesTheKeysToTheControlThatHadThem) {
    form.SetEnabled(false);
    Settle();
    form.SetEnabled(true);
    Settle();
    ExpectKeysReachText2();
}

// The please-wait round of a long operation: the window disabled, a box shown over it, then the
// window enabled and the box hidden.
TEST_F(QtFocus, AWindowActiveAgainAfterABoxGivesTheKeysToTheControlThatHadThem) {
    form.SetEnabled(false);
    box.Show();
    Settle();
    form.SetEnabled(true);
    box.Hide();
    Settle();
    ExpectKeysReachText2();
}

}  // namespace
}  // namespace kv::test
