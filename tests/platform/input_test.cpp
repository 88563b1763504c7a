// The user's input: events in the window system's order, the edits of text boxes and lists,
// and input that a hidden or disabled control never receives.

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "tests/platform/sample_form.h"

namespace kv::test {
namespace {

using Log = std::vector<std::string>;

// Each test gets a new form and an empty log. The handlers write to that one log, so its order
// shows how events of different controls and windows follow each other.
class Input : public ::testing::Test, public SampleWindow {
  protected:
    // Logs every key event of the window and of Text1.
    void LogKeys() {
        // Without key preview the window's own key handlers stay silent, even though they are set.
        form.SetKeyPreview(true);
        form.onKeyDown = [&](int& code, int) {
            log.push_back("Form KeyDown " + std::to_string(code));
        };
        form.onKeyPress = [&](int& ascii) {
            log.push_back("Form KeyPress " + std::to_string(ascii));
        };
        form.onKeyUp = [&](int& code, int) { log.push_back("Form KeyUp " + std::to_string(code)); };
        form.Text1.onKeyDown = [&](int& code, int) {
            log.push_back("KeyDown " + std::to_string(code));
        };
        form.Text1.onKeyPress = [&](int& ascii) {
            log.push_back("KeyPress " + std::to_string(ascii));
        };
        // The text is read inside the event, so the entry also shows that the edit was already in
        // place when Change fired.
        form.Text1.onChange = [&] { log.push_back("Change " + form.Text1.Text()); };
        form.Text1.onKeyUp = [&](int& code, int) {
            log.push_back("KeyUp " + std::to_string(code));
        };
    }
};

TEST_F(Input, ACharacterKeyFiresEventsInWindowsOrder) {
    // Cleared before the logging handlers are set, so that nothing this change fires can end up in
    // the log.
    form.Text1.SetText("");
    LogKeys();
    // The key code is 65 for the letter key in either case. Without Shift the character is a small
    // 'a', 97, so KeyDown and KeyPress carry different numbers.
    form.Text1.typeKey('A');
    EXPECT_EQ(log, (Log{"Form KeyDown 65", "KeyDown 65", "Form KeyPress 97", "KeyPress 97",
                        "Change a", "Form KeyUp 65", "KeyUp 65"}));
}

TEST_F(Input, WithoutKeyPreviewTheWindowSeesNoKeys) {
    form.Text1.SetText("");
    LogKeys();
    form.SetKeyPreview(false);
    // With Shift the character is a capital 'A', so KeyPress now carries 65, the same number as
    // the key code.
    form.Text1.typeKey('A', ShiftFlag::Shift);
    EXPECT_EQ(log, (Log{"KeyDown 65", "KeyPress 65", "Change A", "KeyUp 65"}));
}

TEST_F(Input, KeyPressMayChangeOrDropTheCharacter) {
    form.Text1.SetText("");
    form.Text1.onKeyPress = [](int& ascii) {
        if (ascii >= 'a' && ascii <= 'z') {
            // The box inserts whatever value the handler leaves: 'a' is 97, less 32 gives 65, 'A'.
            // A zero inserts nothing, so "ab!c" ends as "ABC".
            ascii -= 32;
        } else if (ascii == '!') {
            ascii = 0;
        }
    };
    form.Text1.typeText("ab!c");
    EXPECT_EQ(form.Text1.Text(), "ABC");
}

TEST_F(Input, TheWindowsKeyPressCanDropTheCharacterBeforeTheControlSeesIt) {
    form.Text1.SetText("");
    LogKeys();
    // This replaces the logging handler, so the log has no "Form KeyPress". The control's KeyPress
    // and Change are missing because of the zero, yet both KeyUp events still come.
    form.onKeyPress = [&](int& ascii) { ascii = 0; };
    form.Text1.typeKey('A');
    EXPECT_EQ(log, (Log{"Form KeyDown 65", "KeyDown 65", "Form KeyUp 65", "KeyUp 65"}));
    EXPECT_EQ(form.Text1.Text(), "");
}

TEST_F(Input, KeyDownSetToZeroCancelsTheKeysOwnAction) {
    form.Text1.SetText("abc");
    form.Text1.onKeyDown = [](int& code, int) {
        if (code == Key::Delete) {
            // The code is passed by reference, and a zero tells the box to skip its own handling
            // of the key, here the deletion.
            code = 0;
        }
    };
    form.Text1.typeKey(Key::Delete);
    EXPECT_EQ(form.Text1.Text(), "abc");
}

TEST_F(Input, TextBoxEditsAtTheCaretAndTheSelection) {
    form.Text1.SetText("abcd");
    // Puts the caret between b and c. X goes in there and the caret moves behind it, to 3.
    form.Text1.SetSelStart(2);
    form.Text1.typeText("X");
    EXPECT_EQ(form.Text1.Text(), "abXcd");
    // The first Back removes the X and the second the b, which leaves "acd" with the caret at 1.
    // The Delete that follows takes the c after the caret.
    form.Text1.typeKey(Key::Back);
    form.Text1.typeKey(Key::Back);
    EXPECT_EQ(form.Text1.Text(), "acd");
    form.Text1.typeKey(Key::Delete);
    EXPECT_EQ(form.Text1.Text(), "ad");
    form.Text1.typeKey(Key::Home);
    form.Text1.typeKey(Key::Back);  // nothing before the caret
    form.Text1.typeKey(Key::End);
    form.Text1.typeKey(Key::Delete);  // nothing after it
    EXPECT_EQ(form.Text1.Text(), "ad");
    // Typing replaces a selection, as after selecting the whole text.
    form.Text1.SetSelStart(0);
    // A length past the end is cut to what the text holds, here 2, so a caller can pass a large
    // number to select the rest.
    form.Text1.SetSelLength(99);
    EXPECT_EQ(form.Text1.SelLength(), 2);
    // The first character replaces the selected "ad" and the others follow it, which leaves the
    // caret at 4, after the last one.
    form.Text1.typeText("12.5");
    EXPECT_EQ(form.Text1.Text(), "12.5");
    EXPECT_EQ(form.Text1.SelStart(), 4);
}

TEST_F(Input, AComboFieldEditKeepsTheCaretWhereTheUserLeftIt) {
    form.Combo1.onChange = Logs("Change");
    // The edit arrives as the whole new text with a caret position, not as single keys. The caret
    // stays at 1, between the digits, instead of jumping to the end.
    EXPECT_TRUE(form.Combo1.editText("75", 1));
    EXPECT_EQ(form.Combo1.Text(), "75");
    EXPECT_EQ(form.Combo1.SelStart(), 1);
    EXPECT_EQ(form.Combo1.SelLength(), 0);
    // The input is accepted, but as the text is the same no second Change fires.
    EXPECT_TRUE(form.Combo1.editText("75", 2));  // only the caret moved
    EXPECT_EQ(form.Combo1.SelStart(), 2);
    EXPECT_EQ(log, Log{"Change"});
    // A drop-down list has no field to type into.
    form.Combo1.SetStyle(ComboStyle::DropdownList);
    // The refusal shows in the return value, and the text from the earlier edit stays.
    EXPECT_FALSE(form.Combo1.editText("typed", 5));
    EXPECT_EQ(form.Combo1.Text(), "75");
}

TEST_F(Input, ReturnEditsOnlyAMultiLineBox) {
    form.Text1.SetText("ab");
    form.Text1.SetSelStart(1);
    form.Text1.typeKey(Key::Return);
    EXPECT_EQ(form.Text1.Text(), "ab");
    form.Text1.SetMultiLine(true);
    // The caret is still at 1 because the first Return did nothing, so the line break, a carriage
    // return and a line feed, lands between a and b.
    form.Text1.typeKey(Key::Return);
    EXPECT_EQ(form.Text1.Text(), "a\r\nb");
}

TEST_F(Input, CtrlKeysMakeControlCharactersThatEditNothing) {
    form.Text1.SetText("ab");
    int pressed = 0;
    form.Text1.onKeyPress = [&](int& ascii) { pressed = ascii; };
    // Ctrl turns a letter into its place in the alphabet: 'S' is 83, less 64 gives 19. KeyPress
    // still reports it, but the box inserts nothing.
    form.Text1.typeKey('S', ShiftFlag::Ctrl);
    EXPECT_EQ(pressed, 19);
    EXPECT_EQ(form.Text1.Text(), "ab");
}

TEST_F(Input, TypedCharactersOutsideAsciiAreKeptAsTheyAre) {
    form.Text1.SetText("");
    // Each character is one byte here, and both escapes are above 127. Such bytes are negative
    // where char is signed, so a comparison with plain character ranges could lose them.
    form.Text1.typeText("caf\xe9 \x80");
    EXPECT_EQ(form.Text1.Text(), "caf\xe9 \x80");
}

// As a KeyUp handler that stores the text would see the last letter of a name.
TEST_F(Input, ACharacterOutsideAsciiComesUpAsTheKeyOfOtherCharacters) {
    form.Text1.SetText("");
    LogKeys();
    form.SetKeyPreview(false);
    // The input is UTF-8: these two bytes are one letter, U+00F6. The box receives it as the
    // single byte 246, so there is one KeyPress and one Change.
    form.Text1.typeLetters("\xC3\xB6");
    const std::string other = std::to_string(Key::OtherCharacter);
    EXPECT_EQ(log, (Log{"KeyDown " + other, "KeyPress 246", "Change \xf6", "KeyUp " + other}));
}

TEST_F(Input, KeyUpGoesWhereAnEnterHandlerMovedTheFocus) {
    form.Text1.onKeyPress = [&](int& ascii) {
        if (ascii == Key::Return) {
            // The focus moves while the key is still down. KeyUp goes to the control that has the
            // focus at the release, so Text1, which got the press, does not see it.
            form.Text2.SetFocus();
        }
    };
    form.Text1.onKeyUp = Logs("Text1 KeyUp");
    form.Text2.onKeyUp = Logs("Text2 KeyUp");
    form.Text1.typeKey(Key::Return);
    EXPECT_EQ(log, Log{"Text2 KeyUp"});
}

TEST_F(Input, TabMovesTheFocusInTabOrderOverTabStopsOnly) {
    form.Text1.SetFocus();
    form.Text2.SetFocus();
    // Clearing the stop of each control first leaves exactly the three set below, so other
    // controls of the design cannot change the cycle.
    for (Control* control : form.Controls()) {
        control->SetTabStop(false);
    }
    form.Text1.SetTabStop(true);
    form.Text2.SetTabStop(true);
    form.Command1.SetTabStop(true);
    form.Command1.SetTabIndex(3);
    // The order is Text1, Command1, Text2. From the last stop Tab wraps round to the first, and
    // Shift+Tab at the end of the test walks back one step.
    form.Text2.typeKey(Key::Tab);
    EXPECT_TRUE(form.Text1.HasFocus());
    form.Text1.typeKey(Key::Tab);
    EXPECT_TRUE(form.Command1.HasFocus());
    form.Command1.typeKey(Key::Tab);
    EXPECT_TRUE(form.Text2.HasFocus());
    form.Text2.typeKey(Key::Tab, ShiftFlag::Shift);
    EXPECT_TRUE(form.Command1.HasFocus());
}

TEST_F(Input, TabInAWindowWithoutTabStopsIsAnOrdinaryKey) {
    for (Control* control : form.Controls()) {
        control->SetTabStop(false);
    }
    form.Text1.onKeyDown = [&](int& keyCode, int shift) {
        log.push_back("KeyDown " + std::to_string(keyCode) + " " + std::to_string(shift));
    };
    form.Text1.onKeyUp = Logs("KeyUp");
    form.Text1.typeKey(Key::Tab, ShiftFlag::Shift);
    // With no stop to go to, Tab arrives as key 9 with Shift as 1, followed by its KeyUp. It still
    // puts no character into the text.
    EXPECT_EQ(log, (Log{"KeyDown 9 1", "KeyUp"}));
    EXPECT_TRUE(form.Text1.HasFocus());
    EXPECT_EQ(form.Text1.Text(), "design text");
}

TEST_F(Input, AFocusMovedWhileTheButtonIsDownStaysWhereItWasPut) {
    form.Grid1.onEnterCell = [&] { form.Text2.SetFocus(); };
    form.Grid1.onClick = Logs("Grid1 Click");
    // The press enters the cell, and that event sends the focus to Text2. The rest of the click
    // must not pull it back to the grid, though the grid still gets its Click.
    form.Grid1.clickCell(2, 1);
    EXPECT_TRUE(form.Text2.HasFocus());
    EXPECT_EQ(log, Log{"Grid1 Click"});
}

TEST_F(Input, AClickFocusesTheControlFirst) {
    // Gives Text1 the focus before the handlers are set, so there is a focus to lose and getting
    // it is not logged.
    form.Text1.SetFocus();
    form.Text1.onLostFocus = Logs("Text1 LostFocus");
    form.Command1.onGotFocus = Logs("Command1 GotFocus");
    form.Command1.onClick = Logs("Command1 Click");
    form.Label1.onClick = Logs("Label1 Click");
    EXPECT_TRUE(form.Command1.click());
    // A label takes no focus, so its click adds just its own entry and Command1 keeps the focus.
    EXPECT_TRUE(form.Label1.click());
    EXPECT_EQ(log, (Log{"Text1 LostFocus", "Command1 GotFocus", "Command1 Click", "Label1 Click"}));
    EXPECT_TRUE(form.Command1.HasFocus());
}

TEST_F(Input, ClicksOnCheckAndOptionButtonsSetTheirValues) {
    form.Check1.onClick = [&] {
        log.push_back(std::to_string(static_cast<int>(form.Check1.Value())));
    };
    form.Check1.click();
    form.Check1.click();
    // Setting a value from code fires Click too, which is where the "2" comes from. The click
    // after it takes the grayed box to checked, 1.
    form.Check1.SetValue(CheckState::Grayed);
    form.Check1.click();
    EXPECT_EQ(log, (Log{"1", "0", "2", "1"}));

    // The elements of an option array act as one group, so choosing element 1 clears element 0.
    form.Option1(1).click();
    EXPECT_TRUE(form.Option1(1).Value());
    EXPECT_FALSE(form.Option1(0).Value());
}

TEST_F(Input, InputNeverReachesAHiddenOrDisabledControl) {
    form.Command1.onClick = Logs("Click");
    form.Command1.onMouseDown = [&](int, int, double, double) { log.push_back("MouseDown"); };
    form.Text1.onChange = Logs("Change");

    form.Command1.SetEnabled(false);
    EXPECT_FALSE(form.Command1.click());
    // Each obstacle is lifted before the next is set up, so each refusal below has one cause.
    form.Command1.SetEnabled(true);
    form.Frame1.SetEnabled(false);
    // The button itself is enabled here; the disabled frame it now sits in is enough to keep input
    // out.
    form.Command1.SetContainer(&form.Frame1);
    EXPECT_FALSE(form.Command1.mouseDown(MouseButton::Left, 0, 10, 10));
    form.Frame1.SetEnabled(true);
    form.SetEnabled(false);
    EXPECT_FALSE(form.Command1.click());
    EXPECT_FALSE(form.Text1.typeText("x"));
    form.SetEnabled(true);
    form.Hide();
    EXPECT_FALSE(form.Command1.click());

    // One check covers all the refused input, since each handler set above would have logged.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(form.Text1.Text(), "design text");
}

TEST_F(Input, MouseEventsCarryButtonShiftAndPosition) {
    form.Text1.SetFocus();
    form.Picture1.onMouseDown = [&](int button, int shift, double x, double y) {
        // The order is button, shift, x, y: "Down 2 1 12 34" is the right button with Shift at 12,
        // 34. The casts drop the decimals that to_string would print for a double.
        log.push_back("Down " + std::to_string(button) + " " + std::to_string(shift) + " " +
                      std::to_string(static_cast<int>(x)) + " " +
                      std::to_string(static_cast<int>(y)));
    };
    form.Picture1.onMouseMove = [&](int button, int, double, double) {
        log.push_back("Move " + std::to_string(button));
    };
    form.Picture1.onMouseUp = [&](int button, int, double, double) {
        log.push_back("Up " + std::to_string(button));
    };
    form.Picture1.mouseDown(MouseButton::Right, ShiftFlag::Shift, 12, 34);
    EXPECT_TRUE(form.Text1.HasFocus()) << "a right button does not move the focus";
    form.Picture1.mouseMove(MouseButton::Right, 0, 13, 35);
    form.Picture1.mouseUp(MouseButton::Right, 0, 13, 35);
    form.Picture1.mouseDown(MouseButton::Left, 0, 1, 1);
    EXPECT_TRUE(form.Picture1.HasFocus());
    EXPECT_EQ(log, (Log{"Down 2 1 12 34", "Move 2", "Up 2", "Down 1 0 1 1"}));
}

TEST_F(Input, ARightClickOpensATextBoxsEditMenuAfterMouseUpUnlessSwitchedOff) {
    const HeadlessBackend& backend = services.windows.backend;
    form.Text1.onMouseDown = Logs("MouseDown");
    form.Text1.onMouseUp = [&](int, int, double, double) {
        // The count is read inside MouseUp, so the 0 of the first right click proves that the menu
        // opens after the handler has returned.
        log.push_back("MouseUp, menus shown " + std::to_string(backend.EditMenusShown().size()));
    };
    form.Text1.mouseDown(MouseButton::Right, 0, 10, 10);
    form.Text1.mouseUp(MouseButton::Right, 0, 10, 10);
    EXPECT_EQ(backend.EditMenusShown(), std::vector<std::string>{"Text1"});
    form.Text1.SetStandardContextMenu(false);
    form.Text1.mouseDown(MouseButton::Right, 0, 10, 10);
    form.Text1.mouseUp(MouseButton::Right, 0, 10, 10);
    form.Text1.SetStandardContextMenu(true);
    // With the menu switched on again, a left release still opens none, so the total stays at the
    // 1 from the first right click.
    form.Text1.mouseUp(MouseButton::Left, 0, 10, 10);
    EXPECT_EQ(log, (Log{"MouseDown", "MouseUp, menus shown 0", "MouseDown",
                        "MouseUp, menus shown 1", "MouseUp, menus shown 1"}));
    EXPECT_EQ(backend.EditMenusShown().size(), 1u);
}

TEST_F(Input, TheEditMenuSwitchComesBackOnWithTheDesign) {
    form.Text1.SetStandardContextMenu(false);
    form.Unload();
    EXPECT_TRUE(form.Text1.StandardContextMenu());
}

// Logs the mouse, Click and DblClick events of a control.
void LogClicks(Control& control, Log& log) {
    control.onMouseDown = [&](int, int, double, double) { log.push_back("MouseDown"); };
    control.onMouseUp = [&](int, int, double, double) { log.push_back("MouseUp"); };
    control.onClick = [&] { log.push_back("Click"); };
    control.onDblClick = [&] { log.push_back("DblClick"); };
}

TEST_F(Input, ADoubleClickFiresDblClickAfterTheClick) {
    // The list type is spelled out because pointers to different control classes give the compiler
    // no single type to deduce.
    for (Control* control :
         std::initializer_list<Control*>{&form.Label1, &form.Text1, &form.List1, &form.Picture1}) {
        // The four controls share one log, so it has to be emptied before each round.
        log.clear();
        LogClicks(*control, log);
        EXPECT_TRUE(control->doubleClick());
        // The second press gives DblClick in place of another MouseDown and Click, but its release
        // still fires MouseUp.
        EXPECT_EQ(log, (Log{"MouseDown", "MouseUp", "Click", "DblClick", "MouseUp"}))
            << control->Name();
    }
}

TEST_F(Input, AButtonTakesTheSecondPressAsAnotherClick) {
    LogClicks(form.Command1, log);
    // A button has no double click of its own, so the direct call is refused, while the full
    // gesture goes through as two complete clicks.
    EXPECT_FALSE(form.Command1.dblClick());
    EXPECT_TRUE(form.Command1.doubleClick());
    EXPECT_EQ(log, (Log{"MouseDown", "MouseUp", "Click", "MouseDown", "MouseUp", "Click"}));
    LogClicks(form.Check1, log);
    form.Check1.doubleClick();
    EXPECT_EQ(form.Check1.Value(), CheckState::Unchecked) << "checked and unchecked again";
}

TEST_F(Input, AClickHandlerThatHidesTheControlEndsTheDoubleClick) {
    LogClicks(form.Label1, log);
    // Replaces the handler LogClicks has just set. Once the label is hidden, the remaining steps
    // of the gesture are dropped, so neither DblClick nor the last MouseUp follows.
    form.Label1.onClick = [&] {
        log.push_back("Click");
        form.Label1.SetVisible(false);
    };
    form.Label1.doubleClick();
    EXPECT_EQ(log, (Log{"MouseDown", "MouseUp", "Click"}));
}

TEST_F(Input, SelectItemAndArrowKeysMoveTheListSelection) {
    form.List1.onClick = [&] { log.push_back(form.List1.List(form.List1.ListIndex())); };
    EXPECT_TRUE(form.List1.selectItem(1));
    // Entries count from 0 and the list has three, so 3 is past the end: the call returns false
    // and fires no Click.
    EXPECT_FALSE(form.List1.selectItem(3));
    form.List1.typeKey(Key::Down);
    form.List1.typeKey(Key::Down);  // already the last entry
    form.List1.typeKey(Key::Up);
    // The second Down stays on the last entry without firing Click, so "gamma" appears once.
    EXPECT_EQ(log, (Log{"beta", "gamma", "beta"}));
    EXPECT_TRUE(form.List1.HasFocus());
}

TEST_F(Input, ScrollToMovesTheBarWithinItsRange) {
    form.HScroll1.onChange = [&] { log.push_back(std::to_string(form.HScroll1.Value())); };
    EXPECT_TRUE(form.HScroll1.scrollTo(30));
    // A target past the end is not refused: the bar stops at its maximum of 100 and reports that
    // value.
    EXPECT_TRUE(form.HScroll1.scrollTo(1000));
    EXPECT_EQ(log, (Log{"30", "100"}));
}

TEST_F(Input, APickedDateReachesTheHandlerAsTheUsersOnlyWhileThePickerIsEnabled) {
    std::vector<ChangeSource> sources;
    form.DTPicker1.onChange = [&](ChangeSource source) { sources.push_back(source); };
    const double day = DayNumberFromDate(2024, 4, 2);
    EXPECT_TRUE(form.DTPicker1.pickDate(day));
    // Picking the day already shown is accepted but changes nothing, so the handler is not called
    // again and sources keeps one entry.
    EXPECT_TRUE(form.DTPicker1.pickDate(day));
    form.DTPicker1.SetEnabled(false);
    EXPECT_FALSE(form.DTPicker1.pickDate(day + 1));
    EXPECT_EQ(sources, (std::vector<ChangeSource>{ChangeSource::User}));
    EXPECT_EQ(form.DTPicker1.Value(), day);
}

// Input the window's focus does not follow, to another window or to a command that takes no
// focus, tells the window first; input that stays in the window and takes the focus does not.
TEST_F(Input, InputElsewhereComesBeforeTheInputThatLeavesTheWindow) {
    SampleForm other;
    other.Show();
    form.onInputElsewhere = Logs("form: elsewhere");
    other.onInputElsewhere = Logs("other: elsewhere");
    other.Command1.onClick = Logs("other: click");
    form.m_Save.onClick = Logs("form: save");
    form.onUnload = [&](int&) { log.push_back("form: unload"); };
    // Typing here and then clicking the grid moves the focus within the same window, so neither
    // adds an entry.
    form.Text1.typeKey('A');
    form.Grid1.clickCell(1, 1);
    // This input goes to another window, so the form hears of it before the button's Click runs.
    other.Command1.click();
    other.Text1.typeKey('B');
    // Two windows are told: first the other one, whose text box had the keyboard, then the form
    // itself, because a menu command takes no focus.
    form.m_Save.click();
    // Closing counts as such a command too, so the window is told before its unload handler runs.
    form.close();
    EXPECT_EQ(log, (Log{"form: elsewhere", "other: click", "other: elsewhere", "form: elsewhere",
                        "form: save", "form: elsewhere", "form: unload"}));
}

// A tool strip's button runs its command as a menu item does: its left press and its click leave
// the keyboard in the text box and tell the window first, so what the box holds is stored before
// the command. A right press tells nothing, as on any control.
TEST_F(Input, AButtonThatTakesNoFocusFromAClickLeavesTheKeyboardWhereItIs) {
    form.Command1.SetTakesFocusOnClick(false);
    // Puts the keyboard in Text1, so there is a focus that the button could wrongly take.
    form.Text1.typeKey('A');
    // The window hears which command comes next.
    form.onInputElsewhere = [this](const Control* command) {
        log.push_back(command != nullptr ? "elsewhere before " + command->Name() : "elsewhere");
    };
    form.Text1.onLostFocus = Logs("Text1 lost");
    form.Command1.onMouseDown = [&](int button, int, double, double) {
        log.push_back("down " + std::to_string(button));
    };
    form.Command1.onClick = Logs("click");
    form.Command1.mouseDown(MouseButton::Right, 0, 0, 0);
    form.Command1.mouseDown(MouseButton::Left, 0, 0, 0);
    // Finishes the press made just above. The window was told at that press, so just Click is
    // added and not a second notice.
    form.Command1.clickAfterPress();
    // A click without a separate press has to tell the window itself, once, before its Click
    // handler runs.
    form.Command1.click();
    EXPECT_EQ(log, (Log{"down 2", "elsewhere before Command1", "down 1", "click",
                        "elsewhere before Command1", "click"}));
    // Text1 is still the active control, and the log has no "Text1 lost", so the focus did not
    // leave and come back either.
    EXPECT_EQ(form.ActiveControl(), &form.Text1);
}

}  // namespace
}  // namespace kv::test
