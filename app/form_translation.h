#pragma once
// Translation of the design texts of a window through PForms.lng. The file holds one block a
// window: a header "Begin Form = <name>", one line that is never read, then the sections of
// menu captions, label captions, picture-box tooltips, button captions and button tooltips,
// each a marker line and entry lines "name<TAB>English text<TAB>translation".

#include <string>
#include <string_view>
#include <vector>

namespace kv {

enum class FormTextSection { MenuCaptions, LabelCaptions, PictureTips, ButtonCaptions, ButtonTips };

struct FormTextEntry {
    FormTextSection section;
    std::string control;
    std::string source;
    std::string translation;
    friend bool operator==(const FormTextEntry&, const FormTextEntry&) = default;
};

// The entries of the window's block in file order, section by section. The block is the one
// whose header names exactly this window; a section ends at the next section or window, and
// a section the block lacks is skipped, never borrowed from another window.
std::vector<FormTextEntry> FindFormTextEntries(const std::vector<std::string>& lines,
                                               std::string_view formName);

// While window translation is on, translates the loaded window of this name in place.
void TranslateForm(std::string_view formName);

}  // namespace kv
