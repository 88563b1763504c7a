// Letters that Windows-1252 lacks, typed or pasted: refused with a word naming the letter, the
// box's text unchanged; what Windows-1252 holds goes in as ever.

#include <gtest/gtest.h>

#include "platform/typed_text.h"
#include "tests/platform/sample_form.h"

namespace kv::test {
namespace {

using Log = std::vector<std::string>;

class TypedText : public ::testing::Test, public SampleWindow {
  protected:
    const std::vector<std::string>& Refusals() const {
        return services.windows.backend.RefusalsShown();
    }
};

TEST_F(TypedText, ALetterWindows1252LacksIsRefusedWithAWordAndFiresNothing) {
    form.Text1.SetText("");
    // Set after the text is emptied, so the log holds only what the typing causes.
    form.Text1.onKeyPress = [&](int& ascii) { log.push_back("KeyPress " + std::to_string(ascii)); };
    form.Text1.onChange = Logs("Change");
    // Cyrillic, then a digit, Greek, CJK and e acute.
    form.Text1.typeLetters(
        "\xD0\x94"
        "1\xCE\xB1\xE4\xB8\xAD\xC3\xA9");
    // The box holds one Windows-1252 byte a letter: the two UTF-8 bytes of e acute become E9, the
    // 233 that KeyPress gets below.
    EXPECT_EQ(form.Text1.Text(), "1\xE9");
    EXPECT_EQ(log, (Log{"KeyPress 49", "Change", "KeyPress 233", "Change"}));
    // One refusal for each letter lacking, in the order typed; the letters between them still go
    // in.
    EXPECT_EQ(Refusals(),
              (Log{"Text1: " + RefusedLetterWord(0x0414), "Text1: " + RefusedLetterWord(0x03B1),
                   "Text1: " + RefusedLetterWord(0x4E2D)}));
    EXPECT_NE(Refusals().front().find("\"\xD0\x94\""), std::string::npos)
        << "the word names the letter itself";
}

TEST_F(TypedText, APasteHoldingALetterWindows1252LacksIsRefusedWhole) {
    form.Text1.SetText("Task");
    form.Text1.SetSelStart(4);
    form.Text1.onChange = Logs("Change");
    // True although nothing goes in: the box took the paste and answered it with a refusal. A
    // locked or hidden box returns false instead.
    EXPECT_TRUE(form.Text1.paste(" \xD0\x9F\xD0\xBE\xD0\xBB\xD0\xB8\xD1\x82\xD1\x8C sad"));
    EXPECT_EQ(form.Text1.Text(), "Task");
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(Refusals().size(), 1u);
    // Six letters are lacking, but a paste gives one word, for the first of them. The blank and
    // "sad", which Windows-1252 holds, stay out too.
    EXPECT_EQ(Refusals().front(), "Text1: " + RefusedLetterWord(0x041F));
}

TEST_F(TypedText, WhatWindows1252HoldsIsTypedAndPastedAsEver) {
    form.Text1.SetText("");
    // Split before the e, which is itself a hex digit and would join the escape before it.
    form.Text1.typeLetters(
        "Gr\xC3\xB6\xC3\x9F"
        "e ");
    form.Text1.paste("caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(form.Text1.Text(),
              "Gr\xF6\xDF"
              "e caf\xE9 \x80");
    // Counted in Windows-1252 bytes, not the 17 of UTF-8: five letters, a blank, four letters, a
    // blank and the euro sign make 12.
    EXPECT_EQ(form.Text1.SelStart(), 12);
    // Selects the three letters after "Gr", so that "and" in their place gives "Grand".
    form.Text1.SetSelStart(2);
    form.Text1.SetSelLength(3);
    form.Text1.paste("and");
    EXPECT_EQ(form.Text1.Text(), "Grand caf\xE9 \x80") << "a paste replaces the selection";
    EXPECT_TRUE(Refusals().empty());
}

TEST_F(TypedText, ALockedOrHiddenBoxTakesNoPaste) {
    form.Text1.SetText("kept");
    form.Text1.SetLocked(true);
    EXPECT_FALSE(form.Text1.paste("x"));
    form.Text1.SetLocked(false);
    form.Text1.SetVisible(false);
    // A letter that would be refused in an open box: the hidden box turns the paste away without
    // showing a word for it.
    EXPECT_FALSE(form.Text1.paste("\xD0\x94"));
    EXPECT_EQ(form.Text1.Text(), "kept");
    EXPECT_TRUE(Refusals().empty());
}

}  // namespace
}  // namespace kv::test
