// Feeds arbitrary bytes as both language files to the translation of the windows and of the
// run-time texts. A window's text changes only to the translation of an entry of its own block
// that names that control; a language file that cannot be read changes no text at all.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/form_translation.h"
#include "app/language_files.h"
#include "app/shared_state.h"
#include "app/text_translation.h"
#include "forms/f_about.h"
#include "forms/f_main1.h"
#include "forms/registry.h"
#include "tests/support/fuzz_support.h"
#include "tests/support/test_program.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "language files: %s\n", what.c_str());
    std::abort();
}

bool Translates(const std::vector<kv::FormTextEntry>& entries, const kv::ControlEntry& control,
                const std::string& text) {
    for (const kv::FormTextEntry& entry : entries) {
        if (entry.control == control.name && entry.translation == text) {
            return true;
        }
    }
    return false;
}

void PutBack(const std::vector<kv::ControlEntry>& design) {
    for (const kv::ControlEntry& entry : design) {
        if (auto* captioned = dynamic_cast<kv::CaptionedControl*>(entry.control)) {
            captioned->SetCaption(entry.caption);
        }
        entry.control->SetToolTipText(entry.toolTip);
    }
}

class Harness {
  public:
    Harness() {
        (void)kv::F_MAIN1();
        (void)kv::F_About();
    }

    void Read(std::string_view input) {
        for (std::string_view name : {kv::kFormsLanguageFile, kv::kTextLanguageFile}) {
            kv::test::WriteInput(program_.Folder() / name, input);
        }
        kv::Shared().FormTranslationOn = -1;
        kv::Shared().TextTranslationOn = -1;
        const std::optional<std::vector<std::string>> lines =
            kv::ReadLanguageFile(kv::kFormsLanguageFile);
        const std::vector<kv::ControlEntry> design = kv::Forms().Entries();
        for (kv::Form* form : kv::Forms().LoadedForms()) {
            kv::TranslateForm(form->Name());
        }
        const std::vector<kv::ControlEntry> translated = kv::Forms().Entries();
        std::map<const kv::Form*, std::vector<kv::FormTextEntry>> entriesOf;
        for (kv::Form* form : kv::Forms().LoadedForms()) {
            entriesOf[form] = lines ? kv::FindFormTextEntries(*lines, form->Name())
                                    : std::vector<kv::FormTextEntry>{};
        }
        for (size_t i = 0; i < design.size(); ++i) {
            const std::vector<kv::FormTextEntry>& entries = entriesOf[design[i].form];
            for (const std::string kv::ControlEntry::*text :
                 {&kv::ControlEntry::caption, &kv::ControlEntry::toolTip}) {
                const std::string& now = translated[i].*text;
                if (now != design[i].*text && !Translates(entries, design[i], now)) {
                    Fail(design[i].form->Name() + "." + design[i].name +
                         " took a text no entry of its window gives it");
                }
            }
        }
        PutBack(design);

        // The run-time texts look up the English texts of the file's own lines.
        if (lines) {
            for (size_t i = 0; i < lines->size() && i < 16; ++i) {
                if (std::optional<kv::LanguageLine> fields = kv::SplitLanguageLine((*lines)[i])) {
                    (void)kv::TranslateText(fields->source);
                    (void)kv::TranslateWord(fields->source);
                }
            }
        }
    }

  private:
    kv::test::TestProgram program_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Destroyed when libFuzzer calls exit(), which removes the program folder.
    static Harness harness;
    harness.Read(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
