#include "app/form_translation.h"

#include <array>
#include <optional>

#include "app/language_files.h"
#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "forms/registry.h"
#include "platform/control.h"
#include "platform/form.h"

namespace kv {

namespace {

constexpr std::string_view kHeader = "Begin Form = ";

struct SectionRule {
    FormTextSection section;
    std::string_view marker;
    std::string_view end;
    ControlKind kind;
    bool toolTip;
};

constexpr std::array<SectionRule, 5> kSections{{
    {FormTextSection::MenuCaptions, "Begin Menus", "Begin Labels", ControlKind::Menu, false},
    {FormTextSection::LabelCaptions, "Begin Labels", "Begin Pictures", ControlKind::Label, false},
    {FormTextSection::PictureTips, "Begin Pictures", "Begin Commands", ControlKind::PictureBox,
     true},
    {FormTextSection::ButtonCaptions, "Begin Commands", "Begin Command ToolTips",
     ControlKind::CommandButton, false},
    {FormTextSection::ButtonTips, "Begin Command ToolTips", "---------------",
     ControlKind::CommandButton, true},
}};

const SectionRule& RuleOf(FormTextSection section) {
    return kSections[static_cast<size_t>(section)];
}

// Every control of the section's kind and the entry's name whose text is the entry's source
// takes the translation, all elements of a control array alike. A text the program changed
// since the design no longer matches and stays.
void ApplyEntry(Form& form, const FormTextEntry& entry) {
    const SectionRule& rule = RuleOf(entry.section);
    for (Control* control : form.Controls()) {
        if (control->Kind() != rule.kind || control->Name() != entry.control) {
            continue;
        }
        if (rule.toolTip) {
            if (TrimBlanks(control->ToolTipText()) == entry.source) {
                control->SetToolTipText(entry.translation);
            }
        } else if (auto* captioned = dynamic_cast<CaptionedControl*>(control)) {
            if (TrimBlanks(captioned->Caption()) == entry.source) {
                captioned->SetCaption(entry.translation);
            }
        }
    }
}

bool IsHeader(std::string_view line) {
    return Contains(line, kHeader);
}

// A section also ends where another begins, so a block that lacks a section never reads the
// entries of the next one as its own.
bool EndsSection(std::string_view line, const SectionRule& rule) {
    if (Contains(line, rule.end) || IsHeader(line)) {
        return true;
    }
    for (const SectionRule& other : kSections) {
        if (Contains(line, other.marker)) {
            return true;
        }
    }
    return false;
}

bool IsHeaderOf(std::string_view line, std::string_view formName) {
    std::string trimmed = TrimBlanks(line);
    size_t at = trimmed.find(kHeader);
    return at != std::string::npos &&
           TrimBlanks(std::string_view(trimmed).substr(at + kHeader.size())) == formName;
}

}  // namespace

std::vector<FormTextEntry> FindFormTextEntries(const std::vector<std::string>& lines,
                                               std::string_view formName) {
    std::vector<FormTextEntry> entries;
    const std::string name = TrimBlanks(formName);
    size_t header = 0;
    while (header < lines.size() && !IsHeaderOf(lines[header], name)) {
        ++header;
    }
    // The line after the header is a rule that is never read, unless a damaged file put the
    // next window's header there.
    if (header + 1 < lines.size() && IsHeader(lines[header + 1])) {
        return entries;
    }
    const size_t blockStart = header + 2;
    for (const SectionRule& rule : kSections) {
        size_t at = blockStart;
        while (at < lines.size() && !IsHeader(lines[at]) &&
               !Contains(TrimBlanks(lines[at]), rule.marker)) {
            ++at;
        }
        if (at >= lines.size() || IsHeader(lines[at])) {
            continue;
        }
        for (++at; at < lines.size() && !EndsSection(lines[at], rule); ++at) {
            std::optional<LanguageLine> fields = SplitLanguageLine(lines[at]);
            if (fields) {
                entries.push_back({rule.section, TrimBlanks(fields->first),
                                   TrimBlanks(fields->source), TrimBlanks(fields->translation)});
            }
        }
    }
    return entries;
}

void TranslateForm(std::string_view formName) {
    if (Shared().FormTranslationOn != -1) {
        return;
    }
    Form* form = Forms().FindLoaded(TrimBlanks(formName));
    if (form == nullptr) {
        return;
    }
    std::optional<std::vector<std::string>> lines = ReadLanguageFile(kFormsLanguageFile);
    if (!lines) {
        return;
    }
    for (const FormTextEntry& entry : FindFormTextEntries(*lines, formName)) {
        ApplyEntry(*form, entry);
    }
}

}  // namespace kv
