/*
 * These tests drive the currency symbol choice through SetCurrencySymbol, the timeline menu items
 * and the symbol dialog, then read back what changed. A choice must show in the shared currency
 * options, in the menu checks and captions of three windows, and in a settings write. The fixture
 * starts each test with "Kr" as a typed symbol, so both a change and a refusal can be told from
 * the starting state. Dialog tests open it from the timeline menu, type a symbol, and leave by
 * Done or Enter, which apply different rules to the same text.
 */
#include "ui/costs/currency_symbol.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "forms/f_iobox1.h"
#include "forms/f_main1.h"
#include "forms/f_summary.h"
#include "forms/f_timeline2.h"
#include "model/costs/money_text.h"
#include "platform/keys.h"
#include "tests/ui/costs/cost_dialog_fixture.h"
#include "ui/planning/option_marks.h"

namespace kv {
namespace {

using Calls = std::vector<std::string>;

// Which of the five items is checked on each of the three windows, in the order Dollars,
// Euro, Pounds, Character, None; "" when the windows disagree.
std::string CheckedKinds() {
    const F_MAIN1Form& m = F_MAIN1();
    const F_SummaryForm& s = F_Summary();
    const F_Timeline2Form& t = F_Timeline2();
    const MenuItem* items[5][3] = {
        {&m.m1_DollarSign, &s.m2_DollarSign, &t.m3_Dollarsign},
        {&m.m1_Euro, &s.m2_Euro, &t.m3_Euro},
        {&m.m1_Pounds, &s.m2_Pounds, &t.m3_Pounds},
        {&m.m1_CurrencySymbolCharacter, &s.m2_CurrencySymbolCharacter,
         &t.m3_CurrencySymbolCharacter},
        {&m.m1_NoCurrency, &s.m2_NoCurrency, &t.m3_NoCurrency},
    };
    // With Euro checked on all three windows the result is ".x...". A disagreement gives "", which
    // no expected five-letter string can equal, so it fails the comparison in the test that asked.
    std::string marks;
    for (const auto& row : items) {
        const bool checked = row[0]->Checked();
        if (row[1]->Checked() != checked || row[2]->Checked() != checked) {
            return "";
        }
        marks += checked ? 'x' : '.';
    }
    return marks;
}

class CurrencySymbol : public test::CostDialogTest {
  protected:
    CurrencySymbol() {
        // A typed symbol in force, so every kind has something to change.
        SetCurrencyMarks(CurrencyChoice::Character, "Kr");
        calls.clear();
    }
    F_IOBOX1Form& dialog = F_IOBOX1();
    F_Timeline2Form& timeline = F_Timeline2();

    // Opens the dialog from the timeline menu and types the symbol and position.
    void OpenAndType(const std::string& typed, bool before) {
        // The dialog presets its boxes from the position in force and a click toggles a box. So
        // `before` picks the box to click, and gives that position only if the box starts
        // unchecked.
        timeline.m3_CurrencySymbolCharacter.onClick();
        dialog.Text1.SetText(typed);
        (before ? dialog.Check1(0) : dialog.Check2).click();
        // Opening and typing are setup: a later check of calls should see only what Done or Enter
        // caused.
        calls.clear();
    }
};

// One row of input and expected results; marks uses the order of CheckedKinds.
struct KindCase {
    const char* kind;
    const char* marks;
    std::string symbol;
    std::string cost;  // of the current task, in the task field bar
};

TEST_F(CurrencySymbol, EachKindChecksItsItemOnAllThreeWindowsSavesAndRefreshes) {
    // Upper and lower case both work, as "EURO" shows. An unknown kind such as "yen" checks the
    // Dollars item but stores a blank, as "none" does. The cost then reads as three blanks and a
    // 0: the leading blank, the blank symbol and the separator.
    const KindCase cases[] = {
        {"dollars", "x....", "$", " $ 0"},      {"EURO", ".x...", "\x80", " \x80 0"},
        {"Pounds", "..x..", "\xA3", " \xA3 0"}, {"none", "....x", " ", "   0"},
        {"yen", "x....", " ", "   0"},
    };
    // The euro row is the one that raises a notice, so one answer serves the whole loop.
    Answer(1);
    for (const KindCase& each : cases) {
        SCOPED_TRACE(each.kind);
        // Stale values go in first, so the checks below pass only if the call itself rewrites the
        // caption and the field bar.
        F_MAIN1().m1_CurrencySymbolCharacter.SetCaption("Character - Kr");
        F_MAIN1().Text4.SetText("");
        F_MAIN1().Label16.SetCaption("");
        calls.clear();
        (void)program_.TakeSettingsWrite();
        SetCurrencySymbol(each.kind);
        EXPECT_EQ(CheckedKinds(), each.marks);
        EXPECT_EQ(Shared().Options.Currency.Symbol, each.symbol);
        EXPECT_EQ(F_MAIN1().m1_CurrencySymbolCharacter.Caption(), "Select A Character");
        EXPECT_EQ(calls, Calls{});
        EXPECT_TRUE(program_.TakeSettingsWrite());
        // The field bar shows the current task again, its cost in the new symbol.
        EXPECT_EQ(F_MAIN1().Text4.Text(), "a");
        EXPECT_EQ(F_MAIN1().Label16.Caption(), each.cost);
    }
}

TEST_F(CurrencySymbol, TheTimelineItemsChooseTheKinds) {
    timeline.m3_Pounds.onClick();
    EXPECT_EQ(CheckedKinds(), "..x..");
    timeline.m3_NoCurrency.onClick();
    EXPECT_EQ(CheckedKinds(), "....x");
    timeline.m3_Dollarsign.onClick();
    EXPECT_EQ(CheckedKinds(), "x....");
    Answer(1);
    timeline.m3_Euro.onClick();
    EXPECT_EQ(CheckedKinds(), ".x...");
}

TEST_F(CurrencySymbol, EuroWarnsThatTheSignMayNotShow) {
    Answer(1);
    SetCurrencySymbol("euro");
    EXPECT_EQ(Prompts(),
              Calls{"Some Computers or Printers may not display the EUR Symbol (\x80) "
                    "Properly.\r\nEven if the current screen is correct, others may be wrong."
                    "\r\nYou may see a solid box instead of a proper symbol.\r\n\r\nIf so, we "
                    "recommend that you use the choice for\r\n'Select A Character' and use 'E' "
                    "or something similar. / Notice"});
}

TEST_F(CurrencySymbol, SelectOpensTheDialogPresetAndDisablesBothWindows) {
    SetCurrencyPosition(false);
    timeline.m3_CurrencySymbolCharacter.onClick();
    EXPECT_TRUE(dialog.Visible());
    EXPECT_FALSE(F_MAIN1().Enabled());
    EXPECT_FALSE(timeline.Enabled());
    EXPECT_EQ(dialog.Text1.Text(), "Kr");
    EXPECT_EQ(dialog.Check2.Value(), CheckState::Checked);
    // Opening is already a choice of the Character kind: its item is checked, the caption carries
    // the symbol and a write is due before Done is pressed.
    EXPECT_EQ(CheckedKinds(), "...x.");
    EXPECT_EQ(F_Summary().m2_CurrencySymbolCharacter.Caption(), "Character - Kr");
    EXPECT_EQ(Shared().Options.Currency.Symbol, "Kr");
    EXPECT_TRUE(program_.TakeSettingsWrite());
}

TEST_F(CurrencySymbol, ThePositionBoxesKeepExactlyOneChecked) {
    timeline.m3_CurrencySymbolCharacter.onClick();
    // The first click moves the check to Check2; the second unchecks Check2, which must hand the
    // check back to the other box rather than leave both empty.
    dialog.Check2.click();
    EXPECT_EQ(dialog.Check1(0).Value(), CheckState::Unchecked);
    dialog.Check2.click();
    EXPECT_EQ(dialog.Check1(0).Value(), CheckState::Checked);
    dialog.Check1(0).click();
    EXPECT_EQ(dialog.Check2.Value(), CheckState::Checked);
}

TEST_F(CurrencySymbol, DoneTakesUpToTwoLettersWithThePosition) {
    Answer(1);
    SetCurrencySymbol("euro");
    // The blanks around the letters are dropped before the length counts, so four typed characters
    // still fit the limit of two.
    OpenAndType(" AB ", false);
    dialog.Command1.click();
    EXPECT_EQ(Shared().Options.Currency.Symbol, "AB");
    EXPECT_EQ(Shared().Options.Currency.Before, 0);
    EXPECT_TRUE(timeline.m3_CurrencySymbolAfterValue.Checked());
    EXPECT_FALSE(F_Summary().m2_CurrencySymbolBefore.Checked());
    EXPECT_EQ(CheckedKinds(), "...x.");
    EXPECT_EQ(F_Summary().m2_CurrencySymbolCharacter.Caption(), "Character - AB");
    EXPECT_EQ(AttachCurrencySymbol("5.00", Shared().Options.Currency), "5.00 AB");
    EXPECT_TRUE(program_.TakeSettingsWrite());
    EXPECT_FALSE(dialog.Visible());

    // An empty text is accepted, not refused: it stores an empty symbol along with the position,
    // where -1 is before the value and 0 after.
    OpenAndType("", true);
    dialog.Command1.click();
    EXPECT_EQ(Shared().Options.Currency.Symbol, "");
    EXPECT_EQ(Shared().Options.Currency.Before, -1);
}

TEST_F(CurrencySymbol, DoneRefusesOtherCharactersAndEmptiesALongText) {
    for (const char* typed : {"A1", "\x80?", "A\x81", "ABC"}) {
        SCOPED_TRACE(typed);
        OpenAndType(typed, false);
        dialog.Command1.click();
        EXPECT_EQ(Shared().Options.Currency.Symbol, "Kr");
        // OpenAndType clicked the box for after, yet the position stays before: a refused symbol
        // discards the position too.
        EXPECT_EQ(Shared().Options.Currency.Before, -1);
        EXPECT_TRUE(calls.empty());
        EXPECT_FALSE(dialog.Visible());
        EXPECT_TRUE(F_MAIN1().Enabled());
        // A text refused for its characters stays in the box; one refused for its length is
        // emptied.
        EXPECT_EQ(dialog.Text1.Text(), std::string(typed) == "ABC" ? "" : typed);
    }
    EXPECT_TRUE(Prompts().empty());
}

TEST_F(CurrencySymbol, EnterTestsOnlyTheFirstCharacterAndKeepsThePosition) {
    // Done refuses a letter followed by a digit, but Enter accepts it.
    OpenAndType("a1", false);
    dialog.Text1.keyUp('A', 0);
    EXPECT_TRUE(dialog.Visible());
    dialog.Text1.keyUp(Key::Return, 0);
    EXPECT_EQ(Shared().Options.Currency.Symbol, "a1");
    // The box for after was clicked, but Enter stores the symbol alone.
    EXPECT_EQ(Shared().Options.Currency.Before, -1);
    EXPECT_EQ(CheckedKinds(), "...x.");
    EXPECT_EQ(F_MAIN1().m1_CurrencySymbolCharacter.Caption(), "Character - a1");
    EXPECT_FALSE(dialog.Visible());
}

TEST_F(CurrencySymbol, EnterRefusesALeadingNonLetterAndCharactersUnsafeInTheSettingsFile) {
    // In turn: a leading digit, two unacceptable second characters, and a text over two
    // characters, which is emptied as with Done.
    for (const char* typed : {"1a", "a\t", "a\x9D", "abc"}) {
        SCOPED_TRACE(typed);
        OpenAndType(typed, true);
        dialog.Text1.keyUp(Key::Return, 0);
        EXPECT_EQ(Shared().Options.Currency.Symbol, "Kr");
        EXPECT_TRUE(calls.empty());
        EXPECT_FALSE(dialog.Visible());
    }
    EXPECT_EQ(dialog.Text1.Text(), "");
}

TEST_F(CurrencySymbol, ClosingTheDialogHandsBackToTheWindowThatOpenedIt) {
    struct HandBack {
        const char* caller;
        bool mainShown;
        bool summaryEnabled;
        bool mainEnabled;
        bool timelineEnabled;
    };
    const HandBack cases[] = {
        {"F_Summary", true, true, false, false},
        {"F_Main1", true, false, true, true},
        {"F_Main1", false, false, true, true},
    };
    for (const HandBack& each : cases) {
        SCOPED_TRACE(std::string(each.caller) + (each.mainShown ? " shown" : " hidden"));
        timeline.m3_CurrencySymbolCharacter.onClick();
        // Disabled after the dialog opens, so only the closing can enable it again.
        F_Summary().SetEnabled(false);
        // Replaces the caller after the opening, so this name decides which windows are enabled.
        // F_Summary gets only itself back; F_Main1 gets the main window and the timeline, shown or
        // hidden.
        Shared().CurrencyDialogCaller = each.caller;
        each.mainShown ? F_MAIN1().Show() : F_MAIN1().Hide();
        dialog.Text1.SetText("E");
        dialog.Command1.click();
        EXPECT_EQ(F_Summary().Enabled(), each.summaryEnabled);
        EXPECT_EQ(F_MAIN1().Enabled(), each.mainEnabled);
        EXPECT_EQ(timeline.Enabled(), each.timelineEnabled);
    }
}

TEST_F(CurrencySymbol, ThePositionItemsSetAllThreeWindowsAndAlwaysSave) {
    (void)program_.TakeSettingsWrite();
    timeline.m3_CurrencySymbolAfterValue.onClick();
    EXPECT_TRUE(program_.TakeSettingsWrite());
    // The second click changes no position, yet a write is still expected.
    timeline.m3_CurrencySymbolAfterValue.onClick();
    EXPECT_TRUE(program_.TakeSettingsWrite());
    EXPECT_EQ(Shared().Options.Currency.Before, 0);
    EXPECT_TRUE(F_MAIN1().m1_CurrencySymbolAfterValue.Checked());
    EXPECT_FALSE(timeline.m3_CurrencySymbolBefore.Checked());
    timeline.m3_CurrencySymbolBefore.onClick();
    EXPECT_EQ(Shared().Options.Currency.Before, -1);
    EXPECT_TRUE(F_Summary().m2_CurrencySymbolBefore.Checked());
}

}  // namespace
}  // namespace kv
