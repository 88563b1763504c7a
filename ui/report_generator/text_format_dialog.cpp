/*
 * Lets the user choose font, style and size for the report generator's text and stores the choice
 * in the shared options. Loading the form fills three lists and then selects the rows that match
 * EditTextStyle, in that order, because the selection is made by searching the lists. A click in a
 * list copies its row into a label, and the sample is drawn from the labels. A button press reads
 * the lists again, so labels and lists have to agree.
 */
#include "ui/report_generator/text_format_dialog.h"

#include <algorithm>

#include "app/form_translation.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "files/save_settings.h"
#include "forms/f_report_generator.h"
#include "forms/f_text_format.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "ui/report_generator/report_state.h"
#include "ui/report_generator/report_text_styles.h"

namespace kv {

namespace {

constexpr size_t kMostFonts = 10000;
constexpr size_t kComparedPositions = 1000;
// The index is a bit code: 1 is bold, 2 is italic, so 3 is both. StyleName builds it, and
// ReadChoice and UpdateFontSample take it apart, so a changed order would swap styles.
constexpr const char* kStyleNames[] = {"Regular", "Bold", "Italic", "BoldItalic"};

// Unsigned, so that characters above 127 sort after the ASCII letters even where char is signed.
unsigned char LowerCode(char character) {
    return static_cast<unsigned char>(ToLowerCp1252(std::string(1, character))[0]);
}

bool NameBefore(const std::string& a, const std::string& b) {
    const size_t shorter = std::min({a.size(), b.size(), kComparedPositions});
    for (size_t at = 0; at < shorter; ++at) {
        const unsigned char x = LowerCode(a[at]);
        const unsigned char y = LowerCode(b[at]);
        if (x != y) {
            return x < y;
        }
    }
    // "Arial" and "Arial Black" agree over 5 positions, and 5 is less than 11, so "Arial" comes
    // first. Without the first test, names alike over the whole compared length would be ordered
    // by size instead of counting as equal.
    return shorter < kComparedPositions && a.size() < b.size();
}

// Only the list's entries are trimmed and lower-cased here, so the caller must pass wanted in that
// form. Gives the first match, or -1.
int IndexOf(const ListBox& list, const std::string& wanted) {
    for (int index = 0; index < list.ListCount(); ++index) {
        if (ToLowerCp1252(TrimBlanks(list.List(index))) == wanted) {
            return index;
        }
    }
    return -1;
}

const char* StyleName(bool bold, bool italic) {
    return kStyleNames[(bold ? 1 : 0) + (italic ? 2 : 0)];
}

std::string Selected(const ListBox& list) {
    return list.ListIndex() >= 0 ? list.List(list.ListIndex()) : std::string();
}

// The dialog's choice into the style; an unknown style word keeps bold and italic.
void ReadChoice(TextStyle& style) {
    F_TextFormatForm& dialog = F_TextFormat();
    style.FontName = ToLowerCp1252(TrimBlanks(Selected(dialog.List2)));
    style.FontSize = ToInt16Clamped(LeadingNumber(Selected(dialog.List3)));
    const std::string word = ToLowerCp1252(TrimBlanks(Selected(dialog.List1)));
    for (int index = 0; index < 4; ++index) {
        if (word == ToLowerCp1252(kStyleNames[index])) {
            style.Bold = (index & 1) != 0;
            style.Italic = (index & 2) != 0;
        }
    }
}

// The window takes the focus before one of its boxes does. A target that matches none of the four
// words leaves it with the window.
void FocusTargetText() {
    F_ReportGeneratorForm& window = F_ReportGenerator();
    window.SetFocus();
    const std::string target = ToLowerCp1252(TrimBlanks(ReportGenerator().TextStyleTarget));
    if (target == "datascreen") {
        window.Picture4.SetFocus();
    } else if (target == "title") {
        window.Text2.SetFocus();
    } else if (target == "header") {
        window.Text3.SetFocus();
    } else if (target == "footer") {
        window.Text4.SetFocus();
    }
}

// Button 0 changes the edited style and applies it. Button 1 changes the default and the edited
// style but does not call ApplyTextStyle. Any other index only closes the dialog, leaving the
// options as they were.
void PressButton(int index) {
    OptionState& options = Shared().Options;
    if (index == 0) {
        ReadChoice(options.EditTextStyle);
        ApplyTextStyle();
        SaveSettings();
    } else if (index == 1) {
        ReadChoice(options.DefaultTextStyle);
        options.EditTextStyle = options.DefaultTextStyle;
        SaveSettings();
    }
    F_TextFormat().Hide();
    FocusTargetText();
}

// The caption has to be set first, since UpdateFontSample reads the label and not the list.
void ShowChoice(ListBox& list, Label& shown) {
    shown.SetCaption(TrimBlanks(Selected(list)));
    UpdateFontSample();
}

}  // namespace

void SortFontNames(std::vector<std::string>& names) {
    // A stable sort, because names that differ only in case compare equal and would otherwise have
    // no fixed order.
    std::stable_sort(names.begin(), names.end(), NameBefore);
}

void FillTextFormatFontList() {
    SharedState& shared = Shared();
    // Stays at -1 while the lists are filled and is reset on the last line; a return added in
    // between would leave it set.
    shared.ControlUpdateFlag = -1;
    F_TextFormatForm& dialog = F_TextFormat();
    std::vector<std::string> fonts = Platform().screen->Fonts();
    // The cut comes before the sort, so with too many fonts the last ones reported are dropped,
    // not the last by name.
    if (fonts.size() > kMostFonts) {
        fonts.resize(kMostFonts);
    }
    SortFontNames(fonts);
    dialog.List2.Clear();
    for (const std::string& font : fonts) {
        dialog.List2.AddItem(font);
    }
    for (const char* size : {"8", "10", "12", "14"}) {
        dialog.List3.AddItem(size);
    }
    // A size that is not offered, such as 11, is not found; max turns the -1 into row 0, which is
    // "8".
    dialog.List3.SetListIndex(
        std::max(0, IndexOf(dialog.List3, std::to_string(shared.Options.EditTextStyle.FontSize))));
    dialog.Label6.SetCaption(Selected(dialog.List3));
    dialog.List1.Clear();
    for (const char* style : kStyleNames) {
        dialog.List1.AddItem(style);
    }
    dialog.List1.SetListIndex(0);
    dialog.Label4.SetCaption(Selected(dialog.List1));
    shared.ControlUpdateFlag = 0;
}

void LoadTextStyleIntoDialog() {
    F_TextFormatForm& dialog = F_TextFormat();
    const TextStyle& style = Shared().Options.EditTextStyle;
    int font = IndexOf(dialog.List2, ToLowerCp1252(TrimBlanks(style.FontName)));
    // The second search runs only if the first fails, and it overwrites font. Arial as a
    // substitute therefore still counts as found and keeps bold and italic; only without either
    // font does the style fall back to Regular.
    const bool found = font >= 0 || (font = IndexOf(dialog.List2, "arial")) >= 0;
    dialog.List2.SetListIndex(std::max(font, 0));
    dialog.Label5.SetCaption(TrimBlanks(Selected(dialog.List2)));
    dialog.List1.SetListIndex(IndexOf(
        dialog.List1, ToLowerCp1252(found ? StyleName(style.Bold, style.Italic) : "Regular")));
    dialog.Label4.SetCaption(TrimBlanks(Selected(dialog.List1)));
    dialog.List3.SetListIndex(std::max(0, IndexOf(dialog.List3, std::to_string(style.FontSize))));
    dialog.Label6.SetCaption(TrimBlanks(Selected(dialog.List3)));
    UpdateFontSample();
}

void UpdateFontSample() {
    F_TextFormatForm& dialog = F_TextFormat();
    Label& sample = dialog.Label7;
    sample.SetFontName(dialog.Label5.Caption());
    sample.SetFontSize(LeadingNumber(dialog.Label6.Caption()));
    const std::string& style = dialog.Label4.Caption();
    for (int index = 0; index < 4; ++index) {
        // An exact comparison is enough, as the captions are copied from list rows made from
        // kStyleNames.
        if (style == kStyleNames[index]) {
            sample.SetFontBold((index & 1) != 0);
            sample.SetFontItalic((index & 2) != 0);
        }
    }
}

void ShowTextFormatDialog() {
    F_TextFormatForm& dialog = F_TextFormat();
    dialog.Show();
    // The buttons only hide the form, so a later Show need not load it again; this call brings the
    // lists to the current edited style.
    LoadTextStyleIntoDialog();
    dialog.Command1(0).SetFocus();
}

void InstallTextFormatHandlers() {
    auto& dialog = Forms().Instance<F_TextFormatForm>();
    dialog.onLoad = [&dialog] {
        FillTextFormatFontList();
        LoadTextStyleIntoDialog();
        DoEvents();
        TranslateForm(dialog.Name());
    };
    dialog.onUnload = [](int&) {
        F_TextFormat().Hide();
        F_ReportGenerator().SetFocus();
    };
    dialog.List1.onMouseUp = [&dialog](int, int, double, double) {
        ShowChoice(dialog.List1, dialog.Label4);
    };
    dialog.List2.onMouseUp = [&dialog](int, int, double, double) {
        ShowChoice(dialog.List2, dialog.Label5);
    };
    dialog.List3.onMouseUp = [&dialog](int, int, double, double) {
        ShowChoice(dialog.List3, dialog.Label6);
    };
    dialog.Command1.Wire(
        [](CommandButton& button) { button.onClick = [&button] { PressButton(button.Index()); }; });
}

}  // namespace kv
