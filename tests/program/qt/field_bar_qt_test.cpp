// The main window's task field bar on the real window, typed on with the keys of a keyboard
// that is not a US one: what the user typed last is what the project file gets.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <string>

#include "app/shared_state.h"
#include "base/cp1252.h"
#include "base/whole_file.h"
#include "forms/f_main1.h"
#include "tests/program/qt/main_window_qt.h"
#include "ui/main/file_commands.h"
#include "ui/main/view_switching.h"

namespace kv::test {
namespace {

class FieldBarQt : public MainWindowQt {
  protected:
    FieldBarQt() {
        SizeWindow(9600, 7200);
        ShowEntryView(-1);
        Settle();
    }

    static void Send(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, widget.mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                          Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
        Settle();
    }

    void Click(const Control& control) {
        QWidget& widget = *WidgetOf(control);
        const QPointF at = widget.rect().center();
        Send(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
        Send(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
    }

    // The mouse drawn with the button held across the whole box, from its right end.
    void SelectAcross(const Control& box) {
        QWidget& widget = *WidgetOf(box);
        const QPointF end(widget.width() - 2, widget.height() / 2.0);
        const QPointF start(1, widget.height() / 2.0);
        Send(widget, QEvent::MouseButtonPress, end, Qt::LeftButton);
        Send(widget, QEvent::MouseMove, start, Qt::LeftButton);
        Send(widget, QEvent::MouseButtonRelease, start, Qt::NoButton);
    }
};

// A task's name selected with the mouse, typed over, the last key a letter of a French or German
// keyboard, the euro sign (AltGr with E) or a letter made with a dead key, and saved with the
// tool bar's Save at once.
TEST_F(FieldBarQt, ANameEndingInALetterBeyondAsciiIsSavedWholeByTheToolBar) {
    const std::filesystem::path file = folder_.path() / "plan.prm";
    ChooseInNextDialog(file);
    SaveProjectAs();
    WidgetOf<QAbstractButton>(F_MAIN1().Command3(0))->click();
    Settle();
    TextBox& name = F_MAIN1().Text4;
    struct Typing {
        const char* typed;
        bool deadKeys;
    };
    for (const Typing typing : {Typing{"Caf\xC3\xA9", false},
                                {"Gru\xC3\x9F", false},
                                {"Malm\xC3\xB6", false},
                                {"5 \xE2\x82\xAC", false},
                                {"Caf\xC3\xA9", true},
                                {"Cr\xC3\xAApe No\xC3\xAB", true}}) {
        const char* typed = typing.typed;
        SCOPED_TRACE(std::string(typed) + (typing.deadKeys ? " with dead keys" : ""));
        SelectAcross(name);
        ASSERT_EQ(F_MAIN1().ActiveControl(), &name);
        ASSERT_EQ(name.SelLength(), static_cast<int>(name.Text().size()));
        if (typing.deadKeys) {
            TypeWithDeadKeysAtFocus(F_MAIN1(), QString::fromUtf8(typed));
        } else {
            TypeAtFocus(F_MAIN1(), QString::fromUtf8(typed));
        }
        Click(F_MAIN1().Picture10(1));
        const Result<std::string> saved = ReadWholeFile(file);
        ASSERT_TRUE(saved.ok());
        const std::string line = "\nDescr    =" + Cp1252FromUtf8(typed) + " ";
        EXPECT_NE(saved->find(line), std::string::npos) << *saved;
    }
}

}  // namespace
}  // namespace kv::test
