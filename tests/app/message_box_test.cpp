/*
 * Checks how ShowMessage translates a prompt and title before showing them, and that it hands back
 * the button pressed. The fixture writes a small translation file into the program folder; a test
 * then turns the switch on or leaves it alone, and compares the texts that reached the recorded
 * box.
 */
#include "app/message_box.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/message_box.h"
#include "tests/app/app_test.h"

namespace kv {
namespace {

class ShowMessageTest : public test::AppTest {
  protected:
    ShowMessageTest() {
        // Fields are parted by tabs: a key, the source text, the translation. The first literal is
        // split after \xC9 because the following "e" would otherwise be read as part of the hex
        // escape.
        WriteProgramFile("PText.lng",
                         "e1\tInvalid Duration.\tDur\xC9"
                         "e Invalide.\r\n"
                         "e2\tFirst line\r\nSecond line\tnever\r\n"
                         "e3\tNo Translation\t  \r\n"
                         "e4\t\tSans Titre\r\n"
                         "e5\tLine one.\tnever\r\n");
    }

    // Queues an OK, checks that it comes back, and returns the box as it was shown.
    ShownMessage Shows(std::string_view prompt, int16_t style, std::string_view title) {
        boxes.QueueAnswer(answer::kOk);
        EXPECT_EQ(ShowMessage(prompt, style, title), answer::kOk);
        return boxes.Shown().back();
    }

    QueuedMessageBoxes& boxes = program.Windows().messageBoxes;
};

TEST_F(ShowMessageTest, TranslationOffShowsTheTextsAsGiven) {
    EXPECT_EQ(Shows("Invalid Duration.", 0, "Error"),
              (ShownMessage{"Invalid Duration.", 0, "Error"}));
    EXPECT_EQ(Shows("Invalid Duration.", 0, ""), (ShownMessage{"Invalid Duration.", 0, ""}));
}

TEST_F(ShowMessageTest, TranslationOnLooksUpPromptAndTitle) {
    State().TextTranslationOn = -1;
    // The translation is shown in lower case, accented letters included: \xC9 in the file becomes
    // \xE9.
    const std::string lowered =
        "dur\xE9"
        "e invalide.";
    EXPECT_EQ(Shows("Invalid Duration.", 0, "Error"), (ShownMessage{lowered, 0, "Error"}));
    // Outer blanks and case are ignored in the lookup. "Error" has no entry and stays as given,
    // capital included.
    EXPECT_EQ(Shows("  invalid DURATION. ", 0, "Error"), (ShownMessage{lowered, 0, "Error"}));
    // A blank translation never blanks the prompt; a blank-source line titles an empty title.
    EXPECT_EQ(Shows("No Translation", 0, ""), (ShownMessage{"No Translation", 0, "sans titre"}));
}

TEST_F(ShowMessageTest, PromptsOfSeveralLinesAreNeverLookedUp) {
    State().TextTranslationOn = -1;
    const std::string twoLines = "Line one.\r\nLine two.";
    EXPECT_EQ(Shows(twoLines, 0, "Note").prompt, twoLines);
    // A single trailing line feed is enough to skip the lookup, though the same text without it is
    // found as entry e5.
    EXPECT_EQ(Shows("Line one.\n", 0, "Note").prompt, "Line one.\n");
    EXPECT_EQ(Shows("Line one.", 0, "Note").prompt, "never");
}

TEST_F(ShowMessageTest, ReturnsThePressedButton) {
    // Answers are handed out in the order queued, so the three calls return 6, 7 and 2.
    boxes.QueueAnswer(answer::kYes);
    boxes.QueueAnswer(answer::kNo);
    boxes.QueueAnswer(answer::kCancel);
    EXPECT_EQ(ShowMessage("Save Changes?", 4, "Save?"), 6);
    EXPECT_EQ(ShowMessage("Save Changes?", 4, "Save?"), 7);
    EXPECT_EQ(ShowMessage("Save Changes?", 3, "Save?"), 2);
    EXPECT_EQ(boxes.Shown()[2].style, 3);
}

}  // namespace
}  // namespace kv
