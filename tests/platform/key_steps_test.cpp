// A key sent in steps by a window system whose own widgets edit: the events fire in the
// same order as for a whole keystroke, and the widget learns what the handlers left.

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "tests/platform/sample_form.h"

namespace kv::test {
namespace {

using Log = std::vector<std::string>;

// The fixture gives the form and Text1 handlers that write to one shared log, so the order of
// entries shows which of the two saw a key first.
class KeySteps : public ::testing::Test, public SampleWindow {
  protected:
    // Key preview is what lets the form see Text1's keys. These handlers leave the code as it
    // came, so a step returns the key it was given unless a test replaces them.
    KeySteps() {
        form.SetKeyPreview(true);
        form.onKeyDown = [&](int& code, int) { log.push_back("Form KeyDown " + Text(code)); };
        form.onKeyPress = [&](int& ascii) { log.push_back("Form KeyPress " + Text(ascii)); };
        form.onKeyUp = [&](int& code, int) { log.push_back("Form KeyUp " + Text(code)); };
        form.Text1.onKeyDown = [&](int& code, int shift) {
            log.push_back("KeyDown " + Text(code) + " " + Text(shift));
        };
        form.Text1.onKeyPress = [&](int& ascii) { log.push_back("KeyPress " + Text(ascii)); };
        form.Text1.onKeyUp = [&](int& code, int) { log.push_back("KeyUp " + Text(code)); };
        form.Text1.onChange = [&] { log.push_back("Change " + form.Text1.Text()); };
    }
    static std::string Text(int value) { return std::to_string(value); }
};

TEST_F(KeySteps, FireInTheOrderOfAWholeKeystroke) {
    // The shift state is passed on to the handler: the log entry "KeyDown 65 1" holds the code of
    // 'A' and then the shift value.
    EXPECT_EQ(form.Text1.keyDown('A', ShiftFlag::Shift), 'A');
    EXPECT_EQ(form.Text1.keyPress('A'), 'A');
    // The first argument is the whole new text, not the typed character, and the second is the
    // caret. "A" therefore replaces "design text" and brings one Change.
    EXPECT_TRUE(form.Text1.editText("A", 1));
    EXPECT_TRUE(form.Text1.keyUp('A', ShiftFlag::Shift));
    EXPECT_EQ(log, (Log{"Form KeyDown 65", "KeyDown 65 1", "Form KeyPress 65", "KeyPress 65",
                        "Change A", "Form KeyUp 65", "KeyUp 65"}));
}

TEST_F(KeySteps, ReturnWhatTheHandlersLeft) {
    form.onKeyDown = [](int& code, int) {
        if (code == Key::Delete) {
            code = 0;
        }
    };
    // With Text1's own handler gone, the results of keyDown below come from the form's handler
    // alone, and a control without a handler must still take the key.
    form.Text1.onKeyDown = nullptr;
    form.Text1.onKeyPress = [](int& ascii) {
        if (ascii == 'x') {
            ascii = 0;
        } else if (ascii == 'a') {
            ascii = 'A';
        }
    };
    // Zero means that a handler swallowed the key. Delete is zeroed by the form, while Left passes
    // through untouched.
    EXPECT_EQ(form.Text1.keyDown(Key::Delete, 0), 0);
    EXPECT_EQ(form.Text1.keyDown(Key::Left, 0), Key::Left);
    EXPECT_EQ(form.Text1.keyPress('x'), 0);
    EXPECT_EQ(form.Text1.keyPress('a'), 'A');
}

TEST_F(KeySteps, AControlTheUserCannotReachGetsNoEvents) {
    // For a disabled control keyDown and keyPress return 0, the same answer as for a swallowed
    // key, and keyUp and editText return false.
    form.Text1.SetEnabled(false);
    EXPECT_EQ(form.Text1.keyDown('A', 0), 0);
    EXPECT_EQ(form.Text1.keyPress('a'), 0);
    EXPECT_FALSE(form.Text1.keyUp('A', 0));
    EXPECT_FALSE(form.Text1.editText("a", 1));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(form.Text1.Text(), "design text");
}

TEST_F(KeySteps, AnEditKeepsTheCaretAndFiresChangeOnlyForANewText) {
    // The result tells that the edit was accepted, not that the text differs: the same text
    // returns true and moves the caret to 3 without a Change.
    EXPECT_TRUE(form.Text1.editText("design text", 3));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(form.Text1.SelStart(), 3);
    EXPECT_TRUE(form.Text1.editText("design, text", 7));
    EXPECT_EQ(log, Log{"Change design, text"});
    EXPECT_EQ(form.Text1.SelStart(), 7);
    // A caret past the end is brought back to it: 99 in a text of two characters becomes 2.
    EXPECT_TRUE(form.Text1.editText("ab", 99));
    EXPECT_EQ(form.Text1.SelStart(), 2);
}

}  // namespace
}  // namespace kv::test
