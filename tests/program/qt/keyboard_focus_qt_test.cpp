// The main window's keyboard after what takes it for a while (the please-wait box of a Save, a
// message box, the box naming a new subproject), played with the user's clicks and keys as the
// window system delivers them: the keys go to the control that shows its caret or selection.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <string>

#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "forms/f_name1.h"
#include "tests/program/qt/main_window_qt.h"
#include "ui/main/file_commands.h"
#include "ui/main/view_switching.h"

namespace kv::test {
namespace {

class KeyboardFocusQt : public MainWindowQt {
  protected:
    KeyboardFocusQt() {
        SizeWindow(9600, 7200);
        ShowEntryView(-1);
        ChooseInNextDialog(folder_.path() / "plan.prm");
        SaveProjectAs();
        WidgetOf<QAbstractButton>(F_MAIN1().Command3(0))->click();
        Settle();
    }

    // The next message box is answered with a click on its first button.
    static void AnswerNextMessageBox() {
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            ClickOnScreen(*box->buttons().constFirst());
        });
    }
};

// The please-wait box of each Save takes the window system's activation and gives it back.
TEST_F(KeyboardFocusQt, KeysAfterASaveGoToTheBoxClickedThen) {
    TextBox& name = F_MAIN1().Text4;
    const std::string before = name.Text();
    for (int save = 1; save <= 3; ++save) {
        SCOPED_TRACE(save);
        ClickOnScreen(F_MAIN1().Picture10(1));
        ClickOnScreen(name);
        ASSERT_EQ(F_MAIN1().ActiveControl(), &name);
        PressAtKeyboard(Qt::Key_End);
        TypeAtKeyboard("x");
        EXPECT_EQ(name.Text(), before + std::string(static_cast<size_t>(save), 'x'));
    }
}

// A duration typed without Enter warns as the description box is clicked.
TEST_F(KeyboardFocusQt, KeysAfterAMessageBoxGoToTheBoxClickedBeforeIt) {
    ClickOnScreen(F_MAIN1().Text5);
    PressAtKeyboard(Qt::Key_End);
    TypeAtKeyboard("2");
    AnswerNextMessageBox();
    ClickOnScreen(F_MAIN1().Text4);
    ASSERT_EQ(F_MAIN1().ActiveControl(), &F_MAIN1().Text4);
    const std::string before = F_MAIN1().Text4.Text();
    PressAtKeyboard(Qt::Key_End);
    TypeAtKeyboard("x");
    EXPECT_EQ(F_MAIN1().Text4.Text(), before + "x");
}

// The new subproject's board takes the arrows once its name is given; the box naming the next
// one takes the name typed, though Done had the focus when it closed.
TEST_F(KeyboardFocusQt, KeysAfterAddingASubprojectMoveItsBoardAndNameTheNextOne) {
    for (const char* name : {"Second", "Third"}) {
        SCOPED_TRACE(name);
        Backend().ActionOf(F_MAIN1().m1_add_window)->trigger();
        Settle();
        ASSERT_TRUE(F_Name1().Visible());
        TypeAtKeyboard(name);
        EXPECT_EQ(F_Name1().Text1.Text(), name);
        ClickOnScreen(F_Name1().Command1);
        ASSERT_FALSE(F_Name1().Visible());
        const int16_t column = Shared().SelectedColumn;
        PressAtKeyboard(Qt::Key_Right);
        EXPECT_EQ(Shared().SelectedColumn, column + 1);
    }
}

}  // namespace
}  // namespace kv::test
