/*
 * Carries text styles between the saved options, the report window's boxes, the printer and the
 * single edit style, and turns the header and footer boxes into stored lines and back. A target
 * word picks the style being edited: selecting a target copies its style into the edit style, and
 * applying copies the edit style back and shows the result. Header and footer lines share one
 * array, the header's from entry 0 and the footer's from entry 10, and splitting and joining must
 * keep to the same places.
 */
#include "ui/report_generator/report_text_styles.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "app/text_translation.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_report_generator.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "ui/report_generator/report_preview.h"
#include "ui/report_generator/report_state.h"

namespace kv {

namespace {

constexpr const char* kHeaderPrompt = "Enter Header Text Here";
constexpr const char* kFooterPrompt = "Enter Footer Text Here";

std::string Target() {
    // Trimming and lower case let a word such as " Title " match the plain words compared below.
    return ToLowerCp1252(TrimBlanks(ReportGenerator().TextStyleTarget));
}

// The style and the box that a target word names; nothing for another word.
struct StyledText {
    TextStyle* style = nullptr;
    TextBox* box = nullptr;
};

StyledText TextOfTarget(const std::string& target) {
    OptionState& options = Shared().Options;
    F_ReportGeneratorForm& window = F_ReportGenerator();
    if (target == "datascreen") {
        return {&options.DataScreenTextStyle, &window.Text1};
    }
    if (target == "title") {
        return {&options.TitleTextStyle, &window.Text2};
    }
    if (target == "header") {
        return {&options.HeaderTextStyle, &window.Text3};
    }
    if (target == "footer") {
        return {&options.FooterTextStyle, &window.Text4};
    }
    // Both pointers are null for other words, "filter_tab" among them; callers test one of them
    // before use and then do nothing.
    return {};
}

// Line n (from 1) of the box's text, lines parted by CR LF; empty past the last.
std::string TextLine(std::string_view text, int n) {
    size_t start = 0;
    for (int line = 1; line < n; ++line) {
        const size_t next = text.find("\r\n", start);
        if (next == std::string_view::npos) {
            return {};
        }
        start = next + 2;
    }
    // On the last line find gives npos, and the count is still larger than what remains, so substr
    // takes the rest. For "a\r\nbc" and n = 2 the start is 3 and the result "bc".
    return std::string(text.substr(start, text.find("\r\n", start) - start));
}

// Joins up to ten entries from first on. The fallback stands in for an empty first entry, and
// later blank entries are skipped: "A", "", "B" gives two lines, A and B.
std::string JoinedLines(const HeaderFooterLines& lines, size_t first, const char* fallback) {
    std::string text = TrimBlanks(lines[first]);
    if (text.empty()) {
        text = fallback;
    }
    for (size_t index = first + 1; index < first + 10; ++index) {
        const std::string line = TrimBlanks(lines[index]);
        if (!line.empty()) {
            text += "\r\n" + line;
        }
    }
    return text;
}

// Lines of a header or footer box from the entry first on; the box's prompt is no text of the
// user's and prints nothing: a box left at it gives no lines, a line reading it a blank one.
int32_t SplitBoxLines(const TextBox& box, const char* prompt, HeaderFooterLines& lines,
                      size_t first) {
    // The box may hold the prompt as written, which is how RestoreHeaderFooterText sets it, or in
    // translation, so both are compared.
    const auto isPrompt = [prompt](const std::string& text) {
        return text == prompt || text == TranslateText(prompt);
    };
    if (isPrompt(box.Text())) {
        return 0;
    }
    // At most five lines are kept. If the box counts more lines than its CR LF breaks give,
    // TextLine returns empty text for the surplus, which is stored blank but still counted.
    const int32_t count = std::min(box.DisplayedLineCount(), 5);
    for (int n = 1; n <= count; ++n) {
        std::string line = TextLine(box.Text(), n);
        // Line n goes to entry first + n - 1, so the footer's second line, with first 10, lands in
        // entry 11.
        lines[first + static_cast<size_t>(n) - 1] = isPrompt(line) ? "" : std::move(line);
    }
    return count;
}

}  // namespace

void ApplyStyleToText(const TextStyle& style, Styled& text) {
    text.SetFontName(style.FontName);
    text.SetFontSize(style.FontSize);
    text.SetFontBold(style.Bold);
    text.SetFontItalic(style.Italic);
}

void ApplyTextStyle() {
    const std::string target = Target();
    const StyledText text = TextOfTarget(target);
    if (text.style == nullptr) {
        return;
    }
    *text.style = Shared().Options.EditTextStyle;
    // The preview reads its style from the options when it draws, so it is drawn anew; the other
    // targets show the style in their own box.
    if (target == "datascreen") {
        RenderReportOnScreen();
    } else {
        ApplyStyleToText(*text.style, *text.box);
    }
}

// Takes the edit style from the target's box instead of from the options. The font size is limited
// to the 16-bit range of the style's field; an unknown target leaves the edit style as it was.
void CaptureTextStyle() {
    const StyledText text = TextOfTarget(Target());
    if (text.box == nullptr) {
        return;
    }
    TextStyle& edited = Shared().Options.EditTextStyle;
    edited.FontName = text.box->FontName();
    edited.FontSize = ToInt16Clamped(text.box->FontSize());
    edited.Bold = text.box->FontBold();
    edited.Italic = text.box->FontItalic();
}

void ApplyStylesToReportWindow() {
    const OptionState& options = Shared().Options;
    F_ReportGeneratorForm& window = F_ReportGenerator();
    ApplyStyleToText(options.DataScreenTextStyle, window.Text1);
    ApplyStyleToText(options.TitleTextStyle, window.Text2);
    ApplyStyleToText(options.HeaderTextStyle, window.Text3);
    ApplyStyleToText(options.FooterTextStyle, window.Text4);
    // The margin controls are filled from the same options, so the window shows the saved page
    // layout along with the fonts.
    window.UpDown1.SetValue(options.ReportMarginTop);
    window.UpDown2.SetValue(options.ReportMarginBottom);
    window.UpDown3.SetValue(options.ReportMarginLeft);
    window.UpDown4.SetValue(options.ReportMarginRight);
}

void SetPrinterFont(const TextStyle& style) {
    // Without a printer the call does nothing, so callers need not check for one.
    if (Printer* printer = Platform().printer; printer != nullptr) {
        printer->SetFontName(style.FontName);
        printer->SetFontSize(style.FontSize);
        printer->SetFontBold(style.Bold);
        printer->SetFontItalic(style.Italic);
    }
}

void SplitHeaderFooterLines(HeaderFooterLines& lines, int32_t& headerCount, int32_t& footerCount) {
    // Clearing all entries first keeps lines of an earlier, longer text from staying behind the
    // new counts, where JoinedLines would pick them up again.
    lines.fill({});
    F_ReportGeneratorForm& window = F_ReportGenerator();
    headerCount = SplitBoxLines(window.Text3, kHeaderPrompt, lines, 0);
    footerCount = SplitBoxLines(window.Text4, kFooterPrompt, lines, 10);
}

void RestoreHeaderFooterText() {
    const HeaderFooterLines& lines = Shared().Options.ReportHeaderFooterLines;
    F_ReportGeneratorForm& window = F_ReportGenerator();
    window.Text3.SetText(JoinedLines(lines, 0, kHeaderPrompt));
    window.Text4.SetText(JoinedLines(lines, 10, kFooterPrompt));
}

// The word is stored even when it names no style; the edit style then keeps its former value.
void SelectTextStyleTarget(const char* target) {
    ReportGenerator().TextStyleTarget = target;
    if (const StyledText text = TextOfTarget(target); text.style != nullptr) {
        Shared().Options.EditTextStyle = *text.style;
    }
}

}  // namespace kv
