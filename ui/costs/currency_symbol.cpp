/*
 * Sets the currency symbol and its position from the timeline window's menu and from the dialog in
 * which a symbol is typed. A menu click on a symbol goes to SetCurrencySymbol, which stores a
 * fixed one at once or, for "select", opens the dialog. There, Done and Enter each apply their own
 * check, pass an accepted symbol to TakeTypedSymbol and end in HandBack, which enables the
 * disabled windows whether or not the symbol was taken. The choice is kept in the shared options
 * and saved with the settings.
 */
#include "ui/costs/currency_symbol.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/form_translation.h"
#include "app/message_box.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "app/text_translation.h"
#include "app/window_placement.h"
#include "base/fixed_text.h"
#include "files/save_settings.h"
#include "forms/f_iobox1.h"
#include "forms/f_main1.h"
#include "forms/f_summary.h"
#include "forms/f_timeline2.h"
#include "platform/keys.h"
#include "ui/main/option_commands.h"
#include "ui/planning/option_marks.h"
#include "ui/planning/task_details.h"

namespace kv {

namespace {

// An unknown word gives nullopt, which is not the same as CurrencyChoice::None, the user's choice
// of no symbol. Case is ignored, so "EURO" finds Euro.
std::optional<CurrencyChoice> ChoiceOfKind(const std::string& kind) {
    static const std::pair<const char*, CurrencyChoice> kinds[] = {
        {"dollars", CurrencyChoice::Dollars}, {"euro", CurrencyChoice::Euro},
        {"pounds", CurrencyChoice::Pounds},   {"select", CurrencyChoice::Character},
        {"none", CurrencyChoice::None},
    };
    const std::string word = ToLowerAscii(kind);
    for (const auto& [name, choice] : kinds) {
        if (word == name) {
            return choice;
        }
    }
    return std::nullopt;
}

void ResetMainCharacterCaption() {
    F_MAIN1().m1_CurrencySymbolCharacter.SetCaption(TranslateText("Select A Character"));
}

void OpenCurrencyDialog() {
    SelectCurrencyCharacter();
    F_Timeline2().SetEnabled(false);
    // Nothing has been typed yet, so the marks are set with the symbol stored so far.
    SetCurrencyMarks(CurrencyChoice::Character, Shared().Options.Currency.Symbol);
}

bool IsSymbolLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == kEuroSign;
}

// The symbol goes into a line of the settings file and into every money text: control
// characters and the bytes Windows-1252 leaves undefined must not.
bool IsPrintableCp1252(char c) {
    // char may be signed: the euro sign, byte 0x80, would then be -128 and fail the test against
    // 0x20, so the comparison is made on the unsigned byte.
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte != 0x7F && byte != 0x81 && byte != 0x8D && byte != 0x8F &&
           byte != 0x90 && byte != 0x9D;
}

std::string TypedSymbol() {
    return TrimBlanks(F_IOBOX1().Text1.Text());
}

void TakeTypedSymbol(const std::string& symbol) {
    SetCurrencyMarks(CurrencyChoice::Character, symbol);
    SaveSettings();
    RefreshTaskFieldBar();
}

// The dialog was opened with its caller disabled (and the timeline window, from the
// timeline's menu); every window it disabled is enabled again.
void HandBack() {
    F_IOBOX1().Hide();
    if (ToLowerAscii(Shared().CurrencyDialogCaller) == "f_summary") {
        F_Summary().SetEnabled(true);
        return;
    }
    F_MAIN1().SetEnabled(true);
    F_Timeline2().SetEnabled(true);
}

void CurrencyDone() {
    F_IOBOX1Form& dialog = F_IOBOX1();
    const std::string symbol = TypedSymbol();
    // The size is in bytes after trimming. "kr" is taken, and so is an empty text, since all_of
    // holds for no characters; "R$" closes the dialog with the old symbol kept, and "USD" also
    // empties the box.
    if (symbol.size() <= 2) {
        if (std::all_of(symbol.begin(), symbol.end(), IsSymbolLetter)) {
            // Set before TakeTypedSymbol, so that the settings it saves include the new position.
            SetCurrencyPosition(dialog.Check1(0).Value() == CheckState::Checked);
            TakeTypedSymbol(symbol);
        }
    } else {
        dialog.Text1.SetText("");
    }
    HandBack();
}

// Only the first character has to be a letter; the position boxes are not read.
void EnterSymbol(int& keyCode, int /*shift*/) {
    if (keyCode != Key::Return) {
        return;
    }
    const std::string symbol = TypedSymbol();
    if (symbol.size() <= 2) {
        // "R$" is taken here though Done turns it down; "$R" is refused by both.
        const bool letterFirst = symbol.empty() || IsSymbolLetter(symbol[0]);
        if (letterFirst && std::all_of(symbol.begin(), symbol.end(), IsPrintableCp1252)) {
            TakeTypedSymbol(symbol);
        }
    } else {
        F_IOBOX1().Text1.SetText("");
    }
    HandBack();
}

void KeepOnePositionChecked(CheckBox& clicked, CheckBox& other) {
    // Unticking a box ticks the other one, so a click can't leave both boxes clear.
    other.SetValue(clicked.Value() == CheckState::Checked ? CheckState::Unchecked
                                                          : CheckState::Checked);
}

}  // namespace

void SetCurrencySymbol(const std::string& kind) {
    const std::optional<CurrencyChoice> choice = ChoiceOfKind(kind);
    if (!choice) {
        CheckCurrencyItem(CurrencyChoice::Dollars);
        ResetMainCharacterCaption();
    } else if (*choice == CurrencyChoice::Character) {
        OpenCurrencyDialog();
    } else {
        CheckCurrencyItem(*choice);
        Shared().Options.Currency.Symbol = CurrencySymbolOf(*choice);
        if (*choice == CurrencyChoice::Euro) {
            ShowMessage(EuroNotice(), 0, "Notice");
        }
        ResetMainCharacterCaption();
    }
    SaveSettings();
    ShowTaskDetails(Shared().CurrentTask);
}

void InstallCurrencyHandlers() {
    F_Timeline2Form& timeline = Forms().Instance<F_Timeline2Form>();
    timeline.m3_Dollarsign.onClick = [] { SetCurrencySymbol("dollars"); };
    timeline.m3_Euro.onClick = [] { SetCurrencySymbol("euro"); };
    timeline.m3_Pounds.onClick = [] { SetCurrencySymbol("pounds"); };
    timeline.m3_CurrencySymbolCharacter.onClick = [] { SetCurrencySymbol("select"); };
    timeline.m3_NoCurrency.onClick = [] { SetCurrencySymbol("none"); };
    timeline.m3_CurrencySymbolBefore.onClick = [] { ChooseCurrencyPosition(true); };
    timeline.m3_CurrencySymbolAfterValue.onClick = [] { ChooseCurrencyPosition(false); };

    F_IOBOX1Form& dialog = Forms().Instance<F_IOBOX1Form>();
    dialog.onLoad = [&dialog] {
        CentreOnScreen(dialog);
        TranslateForm("F_IOBOX1");
    };
    // Check1 is an indexed group and Check2 a single box; CurrencyDone reads only Check1(0), which
    // is enough because the two are kept opposite.
    dialog.Check1.Wire([&dialog](CheckBox& before) {
        before.onClick = [&before, &dialog] { KeepOnePositionChecked(before, dialog.Check2); };
    });
    dialog.Check2.onClick = [&dialog] { KeepOnePositionChecked(dialog.Check2, dialog.Check1(0)); };
    dialog.Command1.onClick = CurrencyDone;
    dialog.Text1.onKeyUp = EnterSymbol;
}

}  // namespace kv
