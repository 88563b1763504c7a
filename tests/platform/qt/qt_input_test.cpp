// The user's keys, clicks and focus on the real widgets reach the controls' events in the
// window system's order, and what the handlers do shows on the widgets.

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include "platform/keys.h"
#include "platform/popup_menu.h"
#include "platform/typed_text.h"
#include "tests/platform/qt/qt_window.h"

namespace kv::test {
namespace {

using Log = std::vector<std::string>;

// Handlers of the window and of its controls write into one log, so a test can compare the order
// of events across them. Input is sent to the Qt widgets, and results are checked on the control
// and often on the widget too, as the two must agree.
class QtInput : public QtWindow {
  protected:
    // Logs every key event of the window and of Text1.
    void LogKeys() {
        // Key preview lets the window's handlers see a key before Text1's do, which is why each
        // "Form" entry comes first in the expected logs.
        form.SetKeyPreview(true);
        form.onKeyDown = [&](int& code, int) { log.push_back("Form KeyDown " + Text(code)); };
        form.onKeyPress = [&](int& ascii) { log.push_back("Form KeyPress " + Text(ascii)); };
        form.onKeyUp = [&](int& code, int) { log.push_back("Form KeyUp " + Text(code)); };
        form.Text1.onKeyDown = [&](int& code, int) { log.push_back("KeyDown " + Text(code)); };
        form.Text1.onKeyPress = [&](int& ascii) { log.push_back("KeyPress " + Text(ascii)); };
        // The text is logged as it stands at the moment of the event, so the log also shows that
        // the edit falls between KeyPress and KeyUp.
        form.Text1.onChange = [&] { log.push_back("Change " + form.Text1.Text()); };
        form.Text1.onKeyUp = [&](int& code, int) { log.push_back("KeyUp " + Text(code)); };
    }
    static std::string Text(int value) { return std::to_string(value); }
    QLineEdit& Edit1() { return *WidgetOf<QLineEdit>(form.Text1); }
};

TEST_F(QtInput, ACharacterKeyFiresEventsInWindowsOrderAndTheFieldEdits) {
    // The text is emptied before the handlers are set, so this change leaves no entry in the log.
    form.Text1.SetText("");
    LogKeys();
    QTest::keyClick(&Edit1(), Qt::Key_A);
    // KeyDown and KeyUp carry the code of the key, 65 for A with or without Shift, while KeyPress
    // carries the character, here 97 for the small letter.
    EXPECT_EQ(log, (Log{"Form KeyDown 65", "KeyDown 65", "Form KeyPress 97", "KeyPress 97",
                        "Change a", "Form KeyUp 65", "KeyUp 65"}));
    EXPECT_EQ(Edit1().text(), QStringLiteral("a"));
    EXPECT_EQ(form.Text1.SelStart(), 1);
}

TEST_F(QtInput, KeyPressMayChangeOrDropTheCharacter) {
    form.Text1.SetText("");
    // The handler changes the character through its reference before the field inserts it: 97
    // becomes 65, and 0 drops the character. "ab!c" therefore arrives as "ABC".
    form.Text1.onKeyPress = [](int& ascii) {
        if (ascii >= 'a' && ascii <= 'z') {
            ascii -= 32;
        } else if (ascii == '!') {
            ascii = 0;
        }
    };
    QTest::keyClicks(&Edit1(), QStringLiteral("ab!c"));
    EXPECT_EQ(form.Text1.Text(), "ABC");
    EXPECT_EQ(Edit1().text(), QStringLiteral("ABC"));
}

TEST_F(QtInput, KeyDownSetToZeroKeepsTheKeyFromTheField) {
    form.Text1.SetText("abc");
    form.Text1.onKeyDown = [](int& code, int) {
        if (code == Key::Delete) {
            code = 0;
        }
    };
    // Home puts the caret before the "a", where Delete would have something to remove. Without it
    // the unchanged text would prove nothing.
    QTest::keyClick(&Edit1(), Qt::Key_Home);
    QTest::keyClick(&Edit1(), Qt::Key_Delete);
    EXPECT_EQ(form.Text1.Text(), "abc");
    EXPECT_EQ(Edit1().text(), QStringLiteral("abc"));
    // The key goes through, since the handler zeroes Delete alone. The caret moves from 0 to 1,
    // and the Backspace that follows removes the "a" before it.
    QTest::keyClick(&Edit1(), Qt::Key_Right);
    EXPECT_EQ(form.Text1.SelStart(), 1) << "the caret follows the field";
    QTest::keyClick(&Edit1(), Qt::Key_Backspace);
    EXPECT_EQ(form.Text1.Text(), "bc");
}

TEST_F(QtInput, AChangeHandlerThatRewritesTheTextShowsInTheField) {
    form.Text1.SetText("");
    form.Text1.onChange = [&] {
        // The handler sets the text from within its own change event. The length check ends any
        // repetition: "abcd" is cut to "abc", which no longer exceeds 3.
        if (form.Text1.Text().size() > 3) {
            form.Text1.SetText(form.Text1.Text().substr(0, 3));
        }
    };
    QTest::keyClicks(&Edit1(), QStringLiteral("abcd"));
    EXPECT_EQ(form.Text1.Text(), "abc");
    EXPECT_EQ(Edit1().text(), QStringLiteral("abc"));
}

// Keys of a keyboard with these characters, as an input method sends them: the character
// alone, without a key Qt names.
void TypeCharacters(QWidget& widget, const QString& characters) {
    // The loop goes by UTF-16 unit, so a character that needs two units would be sent as two keys.
    // sendEvent delivers at once, so the events have been handled when the function returns.
    for (QChar character : characters) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(&widget, &press);
        QCoreApplication::sendEvent(&widget, &release);
    }
}

TEST_F(QtInput, ACharacterWindows1252LacksIsRefusedWithAWordByTheField) {
    form.Text1.SetText("");
    LogKeys();
    // The first two characters have codes in Windows-1252, 0xE9 (233) and 0x80 (128), and stay.
    // The last two have none and leave neither text nor events.
    TypeCharacters(Edit1(), QString::fromUtf8("\xc3\xa9\xe2\x82\xac\xe2\x88\x9e\xd0\x96"));
    // The control holds one Windows-1252 byte for a character, while the widget holds Unicode, so
    // the same text is compared in two encodings.
    EXPECT_EQ(form.Text1.Text(), "\xe9\x80");
    EXPECT_EQ(Edit1().text(), QString::fromUtf8("\xc3\xa9\xe2\x82\xac"));
    const std::string other = Text(Key::OtherCharacter);
    EXPECT_EQ(log,
              (Log{"Form KeyDown " + other, "KeyDown " + other, "Form KeyPress 233", "KeyPress 233",
                   "Change \xe9", "Form KeyUp " + other, "KeyUp " + other, "Form KeyDown " + other,
                   "KeyDown " + other, "Form KeyPress 128", "KeyPress 128", "Change \xe9\x80",
                   "Form KeyUp " + other, "KeyUp " + other}))
        << "a refused key fires nothing";
    // Two characters were refused; the tooltip names the later one, U+0416.
    EXPECT_EQ(QToolTip::text(), QString::fromStdString(RefusedLetterWord(0x0416)));
}

// What an input method sends the field: a dead key's accent waiting for its letter, then the
// letters made.
void Compose(QWidget& widget, const QString& waiting, const QString& made) {
    // The first event holds only text still being composed. The second has no such text, which
    // ends the composition, and commits the finished letters.
    QInputMethodEvent accent(waiting, {});
    QCoreApplication::sendEvent(&widget, &accent);
    QInputMethodEvent letters;
    letters.setCommitString(made);
    QCoreApplication::sendEvent(&widget, &letters);
}

TEST_F(QtInput, LettersAnInputMethodMakesFireTheEventsOfTheKeysThatTypeThem) {
    form.Text1.SetText("");
    form.Text1.SetFocus();
    LogKeys();
    // The waiting accent leaves no entry of its own: the log holds one set of key events, for the
    // committed letter.
    Compose(Edit1(), QString::fromUtf8("\xc2\xb4"), QString::fromUtf8("\xc3\xa9"));
    const std::string other = Text(Key::OtherCharacter);
    EXPECT_EQ(log, (Log{"Form KeyDown " + other, "KeyDown " + other, "Form KeyPress 233",
                        "KeyPress 233", "Change \xe9", "Form KeyUp " + other, "KeyUp " + other}));
    log.clear();
    // Two letters committed at once are handled one after the other, each with its full set of
    // events and its own Change. The n has a key code, 78, while the accented letter gets the code
    // for other characters.
    Compose(Edit1(), QStringLiteral("~"), QString::fromUtf8("n\xc3\xb1"));
    EXPECT_EQ(log, (Log{"Form KeyDown 78", "KeyDown 78", "Form KeyPress 110", "KeyPress 110",
                        "Change \xe9n", "Form KeyUp 78", "KeyUp 78", "Form KeyDown " + other,
                        "KeyDown " + other, "Form KeyPress 241", "KeyPress 241", "Change \xe9n\xf1",
                        "Form KeyUp " + other, "KeyUp " + other}));
    EXPECT_EQ(Edit1().text(), QString::fromUtf8("\xc3\xa9n\xc3\xb1"));
    EXPECT_EQ(form.Text1.SelStart(), 3);
}

TEST_F(QtInput, ALetterAnInputMethodMakesMayBeChangedDroppedOrRefused) {
    form.Text1.SetText("");
    form.Text1.SetFocus();
    // One letter of each kind is tried: 0xE8 is dropped by the handler, 0xE9 is replaced by 0xC9,
    // and U+0151 is refused before the handler sees a code for it.
    form.Text1.onKeyPress = [](int& ascii) {
        if (ascii == 0xE9) {
            ascii = 0xC9;
        } else if (ascii == 0xE8) {
            ascii = 0;
        }
    };
    form.Text1.onKeyUp = Logs("KeyUp");
    Compose(Edit1(), QStringLiteral("`"), QString::fromUtf8("\xc3\xa8"));
    Compose(Edit1(), QString::fromUtf8("\xc2\xb4"), QString::fromUtf8("\xc3\xa9"));
    Compose(Edit1(), QStringLiteral("\""), QString::fromUtf8("\xc5\x91"));
    EXPECT_EQ(form.Text1.Text(), "\xc9");
    EXPECT_EQ(Edit1().text(), QString::fromUtf8("\xc3\x89")) << "no accent is left waiting";
    // The two entries belong to the dropped and the changed letter: a handler that sets 0 drops
    // the character, but its key still comes up.
    EXPECT_EQ(log, (Log{"KeyUp", "KeyUp"})) << "a refused letter fires nothing";
    EXPECT_EQ(QToolTip::text(), QString::fromStdString(RefusedLetterWord(0x0151)));
}

TEST_F(QtInput, APasteHoldingALetterWindows1252LacksIsRefusedWhole) {
    form.Text1.SetText("Task");
    form.Text1.SetFocus();
    // Moves the caret to the end without selecting, so that a paste adds to "Task" instead of
    // replacing it.
    Edit1().end(false);
    // The leading space could be stored, yet it is not inserted either, because the paste is taken
    // or refused as one piece. The tooltip names the first letter that does not fit, U+03B1.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(" \xce\xb1\xce\xb2"));
    QTest::keyClick(&Edit1(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.Text1.Text(), "Task");
    EXPECT_EQ(Edit1().text(), QStringLiteral("Task"));
    EXPECT_EQ(QToolTip::text(), QString::fromStdString(RefusedLetterWord(0x03B1)));
    QGuiApplication::clipboard()->setText(QString::fromUtf8(" caf\xc3\xa9"));
    QTest::keyClick(&Edit1(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.Text1.Text(), "Task caf\xe9");
}

TEST_F(QtInput, TabMovesTheFocusInTheControlsTabOrder) {
    // With the other tab stops cleared, Text1 is the one place Tab can go from Text2, whatever
    // further controls the window has.
    for (Control* control : form.Controls()) {
        control->SetTabStop(false);
    }
    form.Text1.SetTabStop(true);
    form.Text2.SetTabStop(true);
    form.Text1.onGotFocus = Logs("Text1 GotFocus");
    form.Text2.onLostFocus = Logs("Text2 LostFocus");
    form.Text2.SetFocus();
    // Drops what the SetFocus above may have logged, so that the entries checked come from the Tab
    // key.
    log.clear();
    QTest::keyClick(WidgetOf<QLineEdit>(form.Text2), Qt::Key_Tab);
    EXPECT_TRUE(form.Text1.HasFocus());
    EXPECT_EQ(log, (Log{"Text2 LostFocus", "Text1 GotFocus"}));
    EXPECT_TRUE(Edit1().hasFocus());
}

TEST_F(QtInput, ATabThatStaysInTheControlComesUpOnce) {
    // With no tab stop left, Tab has nowhere to take the focus, and both its press and its release
    // belong to Text1.
    for (Control* control : form.Controls()) {
        control->SetTabStop(false);
    }
    form.Text1.SetFocus();
    form.Text1.onKeyDown = [this](int& keyCode, int) {
        log.push_back("KeyDown " + std::to_string(keyCode));
    };
    form.Text1.onKeyUp = [this](int& keyCode, int) {
        log.push_back("KeyUp " + std::to_string(keyCode));
    };
    QTest::keyClick(&Edit1(), Qt::Key_Tab);
    EXPECT_EQ(log, (Log{"KeyDown 9", "KeyUp 9"}));
}

// A key comes up with its press's code however its release is named: AltGr with E on a French
// keyboard, AltGr let go first, comes up named by the plain letter; a key an input tool mapped
// for the moment comes up named by nothing.
TEST_F(QtInput, AKeyComesUpWithItsPressCodeHoweverItsReleaseIsNamed) {
    // Press and release of a key share their scan code here. In the second row the release has
    // neither key nor text, so the scan code is what ties it to its press.
    constexpr quint32 kAltGrScanCode = 108;
    constexpr quint32 kEScanCode = 26;
    const QString euro = QString::fromUtf8("\xE2\x82\xAC");
    const struct {
        const char* release;
        int key;
        const char* text;
    } rows[] = {{"after AltGr", Qt::Key_E, "e"}, {"named by nothing", 0, ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.release);
        form.Text1.SetText("5 ");
        form.Text1.SetFocus();
        Edit1().end(false);
        log.clear();
        // Logging the text as well shows that the euro sign, 0x80 in Windows-1252, was inserted
        // before the key came up.
        form.Text1.onKeyUp = [&](int& code, int) {
            log.push_back("KeyUp " + Text(code) + " " + form.Text1.Text());
        };
        QKeyEvent keys[] = {
            {QEvent::KeyPress, Qt::Key_AltGr, Qt::NoModifier, kAltGrScanCode, 0, 0},
            {QEvent::KeyPress, 0x20AC, Qt::GroupSwitchModifier, kEScanCode, 0, 0, euro},
            {QEvent::KeyRelease, Qt::Key_AltGr, Qt::GroupSwitchModifier, kAltGrScanCode, 0, 0},
            {QEvent::KeyRelease, row.key, Qt::NoModifier, kEScanCode, 0, 0,
             QString::fromUtf8(row.text)},
        };
        for (QKeyEvent& key : keys) {
            QCoreApplication::sendEvent(&Edit1(), &key);
        }
        // The single entry also shows that AltGr, pressed and released in between, gives Text1 no
        // KeyUp.
        EXPECT_EQ(log, Log{"KeyUp " + Text(Key::OtherCharacter) + " 5 \x80"});
    }
}

// The Enter that closes a message box is pressed there and released over the field that gets
// the focus back: that release is no KeyUp of the field.
TEST_F(QtInput, AReleaseWithoutItsPressIsNoKeyUp) {
    form.Text1.SetFocus();
    LogKeys();
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&Edit1(), &release);
    EXPECT_EQ(log, Log{});
    QTest::keyClick(&Edit1(), Qt::Key_Return);
    // Return fires KeyPress 13 but no Change, since the one-line field inserts nothing for it.
    EXPECT_EQ(log, (Log{"Form KeyDown 13", "KeyDown 13", "Form KeyPress 13", "KeyPress 13",
                        "Form KeyUp 13", "KeyUp 13"}));
    // A press that opens a message box: its release, and those of the keys that answer the box,
    // happen in the box.
    log.clear();
    QTest::keyPress(&Edit1(), Qt::Key_Return);
    // Called between press and release, as when a handler opens a box. The key no longer counts as
    // held by the field afterwards, so the release below is treated like one without a press.
    windows.Backend().PrepareDialog();
    QTest::keyRelease(&Edit1(), Qt::Key_Return);
    EXPECT_EQ(log, (Log{"Form KeyDown 13", "KeyDown 13", "Form KeyPress 13", "KeyPress 13"}));
}

TEST_F(QtInput, AButtonClickFocusesThenFiresMouseAndClickEvents) {
    form.Text1.SetFocus();
    form.Text1.onLostFocus = Logs("Text1 LostFocus");
    form.Command1.onGotFocus = Logs("GotFocus");
    form.Command1.onMouseDown = Logs("MouseDown");
    form.Command1.onMouseUp = Logs("MouseUp");
    form.Command1.onClick = Logs("Click");
    QTest::mouseClick(WidgetOf<QPushButton>(form.Command1), Qt::LeftButton);
    // The focus moves before MouseDown, so a MouseDown handler already finds the button focused
    // and Text1's LostFocus handler done. Click comes last, after MouseUp.
    EXPECT_EQ(log, (Log{"Text1 LostFocus", "GotFocus", "MouseDown", "MouseUp", "Click"}));
    EXPECT_TRUE(form.Command1.HasFocus());
}

TEST_F(QtInput, TheMouseOverTheBackgroundReachesTheWindowAndOverAControlDoesNot) {
    std::vector<std::pair<double, double>> moves;
    form.onMouseMove = [&](int, int, double x, double y) { moves.emplace_back(x, y); };
    form.Command1.onMouseMove = Logs("Command1 MouseMove");
    // The central widget is the window's background. Positions are relative to it and arrive in
    // twips, so the pixel (3, 4) is reported as 3 and 4 times TwipsPerPixel().
    QWidget* inside = static_cast<QMainWindow&>(Window()).centralWidget();
    QTest::mouseMove(inside, QPoint(3, 4));
    Settle();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_DOUBLE_EQ(moves[0].first, 3 * TwipsPerPixel());
    EXPECT_DOUBLE_EQ(moves[0].second, 4 * TwipsPerPixel());
    QWidget* button = WidgetOf<QPushButton>(form.Command1);
    QTest::mouseMove(button, QPoint(2, 2));
    Settle();
    // Still one entry: the move over the button went to the button's handler and was not passed on
    // to the window.
    EXPECT_EQ(moves.size(), 1u);
    EXPECT_EQ(log, (Log{"Command1 MouseMove"}));
}

TEST_F(QtInput, TheRightButtonLeavesTheFocusWhereItIs) {
    form.Text1.SetFocus();
    int button = 0;
    form.Command1.onMouseDown = [&](int pressed, int, double, double) { button = pressed; };
    QTest::mousePress(WidgetOf<QPushButton>(form.Command1), Qt::RightButton);
    QTest::mouseRelease(WidgetOf<QPushButton>(form.Command1), Qt::RightButton);
    EXPECT_EQ(button, MouseButton::Right);
    // The focus is checked twice, in the control and in Qt, because either could move without the
    // other.
    EXPECT_TRUE(form.Text1.HasFocus());
    EXPECT_TRUE(Edit1().hasFocus());
}

TEST_F(QtInput, ARightClickInATextBoxWithItsMenuSwitchedOffShowsNoMenuButFiresMouseDown) {
    // Through the window, as the window system delivers it: press, release, context menu.
    const auto rightClick = [&] {
        // A click sent straight to the field would bring no context menu event; Qt makes that one
        // from the right button's event on the window. The position is therefore mapped from the
        // field to the window.
        QTest::mouseClick(Window().windowHandle(), Qt::RightButton, {},
                          Edit1().mapTo(&Window(), Edit1().rect().center()));
        Settle();
    };
    form.Text1.onMouseDown = Logs("MouseDown");
    form.Text1.SetStandardContextMenu(false);
    rightClick();
    EXPECT_EQ(log, Log{"MouseDown"});
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    form.Text1.SetStandardContextMenu(true);
    rightClick();
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr) << "switched on, the field shows its own menu";
    // An open popup would go on taking the mouse and the keys, so it is closed before the test
    // ends.
    menu->close();
}

TEST_F(QtInput, CheckAndOptionButtonsTakeTheirStateFromTheControl) {
    form.Check1.onClick = [&] { log.push_back(Text(static_cast<int>(form.Check1.Value()))); };
    QCheckBox* check = WidgetOf<QCheckBox>(form.Check1);
    form.Check1.SetValue(CheckState::Grayed);
    QTest::mouseClick(check, Qt::LeftButton);
    QTest::mouseClick(check, Qt::LeftButton);
    // Three entries for two clicks: SetValue fires onClick as well and logs 2 for the grayed
    // state. The clicks then take the box to 1 and to 0.
    EXPECT_EQ(log, (Log{"2", "1", "0"}));
    EXPECT_EQ(check->checkState(), Qt::Unchecked);

    // Choosing element 1 clears element 0, in the controls and on their widgets alike.
    QTest::mouseClick(WidgetOf<QRadioButton>(form.Option1(1)), Qt::LeftButton);
    EXPECT_TRUE(form.Option1(1).Value());
    EXPECT_FALSE(form.Option1(0).Value());
    EXPECT_FALSE(WidgetOf<QRadioButton>(form.Option1(0))->isChecked());
    EXPECT_TRUE(WidgetOf<QRadioButton>(form.Option1(1))->isChecked());
    QTest::mouseClick(WidgetOf<QRadioButton>(form.Option1(1)), Qt::LeftButton);
    EXPECT_TRUE(WidgetOf<QRadioButton>(form.Option1(1))->isChecked()) << "a click never clears";
}

TEST_F(QtInput, ListsAndCombosSelectThroughTheControl) {
    form.List1.onClick = [&] { log.push_back("List " + form.List1.List(form.List1.ListIndex())); };
    QListWidget* list = WidgetOf<QListWidget>(form.List1);
    const QRect second = list->visualItemRect(list->item(1));
    // The rectangle of an item is given in the viewport's coordinates, and the viewport is what
    // receives the mouse in a Qt list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(log, (Log{"List beta", "List gamma"}));
    EXPECT_TRUE(form.List1.HasFocus());

    form.Combo1.onClick = [&] { log.push_back("Combo " + form.Combo1.Text()); };
    form.Combo1.onChange = [&] { log.push_back("Change " + form.Combo1.Text()); };
    QComboBox* combo = WidgetOf<QComboBox>(form.Combo1);
    // A QComboBox has a line edit only while it is editable; otherwise the pointer is null and the
    // typing below has no target.
    ASSERT_NE(combo->lineEdit(), nullptr);
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("x"));
    QTest::keyClick(combo->lineEdit(), Qt::Key_Down);
    // Typing fires onChange, while picking an entry with the arrow key fires onClick without a
    // Change entry.
    EXPECT_EQ(log, (Log{"List beta", "List gamma", "Change x", "Combo one"}));
}

TEST_F(QtInput, TheComboFieldsCaretGoesBothWays) {
    QComboBox* combo = WidgetOf<QComboBox>(form.Combo1);
    QLineEdit* field = combo->lineEdit();
    ASSERT_NE(field, nullptr);
    form.Combo1.SetFocus();
    QTest::keyClicks(field, QStringLiteral("100"));
    EXPECT_EQ(form.Combo1.Text(), "100");
    EXPECT_EQ(form.Combo1.SelStart(), 3) << "typing keeps the caret after the typed text";
    // From here the caret goes from the field to the control; the SetSelStart calls below take it
    // the other way.
    QTest::keyClick(field, Qt::Key_Left);
    EXPECT_EQ(form.Combo1.SelStart(), 2);
    form.Combo1.SetText(" 75 ");
    form.Combo1.SetSelStart(3);
    EXPECT_EQ(field->text(), QStringLiteral(" 75 "));
    EXPECT_EQ(field->cursorPosition(), 3);
    EXPECT_FALSE(field->hasSelectedText());
    // Start 1 and length 2 cover the digits of " 75 " and leave out the space on either side.
    form.Combo1.SetSelStart(1);
    form.Combo1.SetSelLength(2);
    EXPECT_EQ(field->selectedText(), QStringLiteral("75"));
}

TEST_F(QtInput, AScrollBarKeyChangesTheValue) {
    form.HScroll1.SetSmallChange(5);
    form.HScroll1.onChange = [&] { log.push_back(Text(form.HScroll1.Value())); };
    QScrollBar* bar = WidgetOf<QScrollBar>(form.HScroll1);
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Right);
    // Each key press adds the small change, 0 to 5 to 10, and fires onChange once.
    EXPECT_EQ(log, (Log{"5", "10"}));
    EXPECT_EQ(bar->value(), 10);
}

TEST_F(QtInput, ADatePickerShowsItsValueAndTellsTheUsersPickFromCodes) {
    std::vector<ChangeSource> sources;
    form.DTPicker1.onChange = [&](ChangeSource source) { sources.push_back(source); };
    auto* picker = WidgetOf<QDateEdit>(form.DTPicker1);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->date(), QDate(2024, 3, 1));
    form.DTPicker1.SetValue(DayNumberFromDate(2024, 3, 5));
    EXPECT_EQ(picker->date(), QDate(2024, 3, 5));
    // Showing the new value changes the widget's date too, but that must not be reported again as
    // the user's. One entry, with Code as its source, proves it.
    EXPECT_EQ(sources, (std::vector<ChangeSource>{ChangeSource::Code}));

    // A date set on the widget itself, past the control, stands for the user's pick and is
    // reported as such.
    picker->setDate(QDate(2024, 7, 9));
    EXPECT_EQ(form.DTPicker1.Value(), DayNumberFromDate(2024, 7, 9));
    EXPECT_EQ(sources, (std::vector<ChangeSource>{ChangeSource::Code, ChangeSource::User}));

    form.DTPicker1.SetEnabled(false);
    Settle();
    EXPECT_FALSE(picker->isEnabled());
}

TEST_F(QtInput, MousePositionsReachAPictureBoxInItsScale) {
    // Positions are now given in units of the picture's own: 100 across its width and 50 down its
    // height.
    form.Picture1.Scale(0, 0, 100, 50);
    std::vector<std::array<double, 4>> downs;
    form.Picture1.onMouseDown = [&](int button, int shift, double x, double y) {
        downs.push_back({static_cast<double>(button), static_cast<double>(shift), x, y});
    };
    form.Picture1.onClick = Logs("Picture Click");
    QWidget* picture = windows.Backend().WidgetOf(form.Picture1);
    // The surface starts inside the two-pixel border.
    const QPoint at(2 + 49, 2 + 24);
    QTest::mouseClick(picture, Qt::LeftButton, Qt::ShiftModifier, at);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0][0], MouseButton::Left);
    EXPECT_EQ(downs[0][1], ShiftFlag::Shift);
    // The click lands 49 pixels inside the border, which is 49 * 15 = 735 twips. Divided by the
    // device width and multiplied by 100, that gives the x of the scale; y works the same way with
    // 24 pixels and 50.
    EXPECT_NEAR(downs[0][2], 49 * 15 * 100 / form.Picture1.DeviceWidth(), 1e-9);
    EXPECT_NEAR(downs[0][3], 24 * 15 * 50 / form.Picture1.DeviceHeight(), 1e-9);
    EXPECT_EQ(log, Log{"Picture Click"});
    EXPECT_TRUE(form.Picture1.HasFocus());
}

TEST_F(QtInput, ALabelClickFiresItsClickAndMovesNoFocus) {
    form.Text1.SetFocus();
    form.Label1.onMouseDown = Logs("MouseDown");
    form.Label1.onClick = Logs("Click");
    QTest::mouseClick(WidgetOf<QLabel>(form.Label1), Qt::LeftButton);
    EXPECT_EQ(log, (Log{"MouseDown", "Click"}));
    EXPECT_TRUE(form.Text1.HasFocus());
}

// The window system's own double click: press, release, press and release in quick
// succession on the window, which Qt delivers as press, release, double click, release.
TEST_F(QtInput, ADoubleClickFiresDblClickAfterTheClick) {
    for (Control* control : std::initializer_list<Control*>{&form.Label1, &form.Picture1}) {
        log.clear();
        control->onMouseDown = Logs("MouseDown");
        control->onMouseUp = Logs("MouseUp");
        control->onClick = Logs("Click");
        control->onDblClick = Logs("DblClick");
        QWidget* widget = windows.Backend().WidgetOf(*control);
        QWindow* window = Window().windowHandle();
        const QPoint at = widget->mapTo(&Window(), widget->rect().center());
        QTest::mouseDClick(window, Qt::LeftButton, {}, at);
        // The second press arrives as the double click and fires DblClick in place of a second
        // MouseDown. Its release fires MouseUp but no second Click.
        EXPECT_EQ(log, (Log{"MouseDown", "MouseUp", "Click", "DblClick", "MouseUp"}))
            << control->Name();
    }
}

TEST_F(QtInput, AnElementMayUnloadItselfInItsOwnMouseEvents) {
    ASSERT_TRUE(form.Label11.Load(1));
    form.Label11(1).SetVisible(true);
    form.Label11(1).onMouseDown = [&](int, int, double, double) {
        log.push_back("MouseDown");
        // The element goes away while its own press is still being delivered. The release of the
        // same click then finds no element, so MouseDown stays the only entry.
        form.Label11.Unload(1);
    };
    // Looked up while the element exists; after the click the pointer must not be used, as the
    // element has been unloaded.
    QWidget* label = windows.Backend().WidgetOf(form.Label11(1));
    ASSERT_NE(label, nullptr);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(log, Log{"MouseDown"});
    EXPECT_FALSE(form.Label11.Exists(1));
    EXPECT_EQ(windows.Backend().WidgetOf(form.Label11(0))->isVisible(), true);
}

TEST_F(QtInput, AMenuItemRunsItsClickAndKeepsTheMarkItsHandlerGives) {
    QAction* save = windows.Backend().ActionOf(form.m_Save);
    form.m_Save.onClick = [&] {
        log.push_back("Save");
        // Qt toggles a checkable action by itself when it is triggered. The mark must follow what
        // the handler sets on the control, and the two must agree afterwards.
        form.m_Save.SetChecked(!form.m_Save.Checked());
    };
    save->trigger();
    EXPECT_TRUE(form.m_Save.Checked());
    EXPECT_TRUE(save->isChecked());
    form.m_Open.onClick = Logs("Open");
    QAction* open = windows.Backend().ActionOf(form.m_Open);
    open->trigger();
    EXPECT_FALSE(open->isChecked()) << "Qt's own toggle is taken back";
    EXPECT_EQ(log, (Log{"Save", "Open"}));
}

TEST_F(QtInput, APopUpMenuReturnsTheChosenItem) {
    form.m_PopSecond.onClick = Logs("Second");
    // Queued before the menu opens because PopupMenu does not return until the menu has closed.
    // The timer fires while the menu is open and presses the keys there; the second Down reaches
    // the second item.
    QTimer::singleShot(0, [] {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    form.PopupMenu(form.m_Popup);
    EXPECT_EQ(log, Log{"Second"});

    // Closes the menu without a choice. The log keeps the entry of the first round and gains none.
    QTimer::singleShot(0, [] { QApplication::activePopupWidget()->close(); });
    form.PopupMenu(form.m_Popup);
    EXPECT_EQ(log, Log{"Second"}) << "a dismissed menu runs nothing";
}

TEST_F(QtInput, ClosingTheWindowUnloadsTheFormUnlessUnloadCancels) {
    int cancel = -1;
    // The handler reads the variable at each call, so the test changes the answer without a new
    // handler: -1 refuses the close, 0 lets it go on.
    form.onUnload = [&](int& answer) { answer = cancel; };
    EXPECT_FALSE(Window().close());
    EXPECT_TRUE(form.IsLoaded());
    EXPECT_TRUE(Window().isVisible());
    cancel = 0;
    EXPECT_TRUE(Window().close());
    EXPECT_FALSE(form.IsLoaded());
    EXPECT_FALSE(Window().isVisible());
}

TEST_F(QtInput, TheUserResizingTheWindowResizesTheForm) {
    int resized = 0;
    form.onResize = [&] { ++resized; };
    // Resizes the window system's window, not the form, so the new size has to travel from Qt to
    // the control.
    Window().windowHandle()->resize(700, 500);
    Settle();
    EXPECT_EQ(resized, 1);
    QWidget* client = static_cast<QMainWindow&>(Window()).centralWidget();
    // The form's size is that of the area inside the window, in twips at 15 to the pixel, so it is
    // compared with the central widget and not with 700 by 500.
    EXPECT_EQ(form.ScaleWidth(), client->width() * 15);
    EXPECT_EQ(form.ScaleHeight(), client->height() * 15);
}

TEST_F(QtInput, TimersFireWhileTheWindowSystemRuns) {
    form.Timer1.onTimer = [&] { log.push_back("Timer"); };
    form.Timer1.SetInterval(10);
    form.Timer1.SetEnabled(true);
    QElapsedTimer waited;
    waited.start();
    // Two entries show that the timer repeats. The limit of five seconds ends the loop if it does
    // not fire.
    while (log.size() < 2 && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    EXPECT_GE(log.size(), 2u);
    form.Timer1.SetEnabled(false);
}

TEST_F(QtInput, DoEventsDeliversWhatIsQueued) {
    bool delivered = false;
    // With a delay of 0 the function is queued, not run at once, so the flag can change only when
    // DoEvents lets the event loop run.
    QTimer::singleShot(0, [&] { delivered = true; });
    DoEvents();
    EXPECT_TRUE(delivered);
}

TEST_F(QtInput, ADisabledWindowGetsNoKeys) {
    // Starting from an empty field, a key that got through would show as "a".
    form.Text1.SetText("");
    form.SetEnabled(false);
    QTest::keyClick(&Edit1(), Qt::Key_A);
    EXPECT_EQ(form.Text1.Text(), "");
    EXPECT_FALSE(Window().isEnabled());
}

}  // namespace
}  // namespace kv::test
