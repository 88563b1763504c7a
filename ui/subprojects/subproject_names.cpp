/*
 * Shows the two name dialogs and writes what was typed to both places that hold a subproject's
 * name: its SubprojectTable entry and the title of its summary record. Opening a dialog disables
 * the visible main windows and returns at once; the work continues in the matching Apply function
 * when the user finishes. Apply stores the names first, then refreshes the menus and captions that
 * show them, and finally hides the dialog. Each dialog is centred and translated when it loads,
 * not each time it is shown.
 */
#include "ui/subprojects/subproject_names.h"

#include <algorithm>
#include <string>

#include "app/form_translation.h"
#include "app/shared_state.h"
#include "app/window_placement.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "forms/f_name1.h"
#include "forms/f_timeline2.h"
#include "forms/f_win_name1.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "ui/main/subproject_menus.h"
#include "ui/subprojects/main_windows.h"
#include "ui/timeline/timeline_modes.h"
#include "ui/timeline/timeline_opening.h"

namespace kv {

namespace {

// Rows 0 to 4 stand for subprojects 1 to 5; later subprojects are not reached by the dialog.
constexpr int16_t kNamedRows = 5;
constexpr size_t kNameLength = 20;
constexpr size_t kTitleLength = 75;

// Enabled again, with their caption, where visible.
void EnableAndCaptionVisibleMainWindows() {
    const std::string caption = SubprojectWindowCaption();
    for (Form* form : {static_cast<Form*>(&F_MAIN1()), static_cast<Form*>(&F_Timeline2())}) {
        if (form->Visible()) {
            form->SetEnabled(true);
            form->SetCaption(caption);
        }
    }
}

int16_t ListedSubprojects() {
    // With 3 subprojects this gives 3, with 8 it gives 5.
    return std::min(Shared().SubprojectCount, kNamedRows);
}

std::string RowLabel(int16_t subproject) {
    const std::string number = " " + std::to_string(subproject) + ".";
    // Subproject 2 is labelled " 2.", or " *  2." while it is the current one.
    return subproject == Shared().CurrentSubproject ? " * " + number : number;
}

void CentreAndTranslate(Form& form) {
    CentreOnScreen(form);
    DoEvents();
    TranslateForm(form.Name());
}

}  // namespace

void AskNewSubprojectName() {
    DisableVisibleMainWindows();
    F_Name1Form& dialog = F_Name1();
    dialog.Show();
    // The dialog is only hidden after use, so the name typed for the subproject added before has
    // to be cleared.
    dialog.Text1.SetText("");
    // The box keeps its last focus (Done, when it was clicked) while hidden: the name is typed.
    dialog.Text1.SetFocus();
}

void ApplyNewSubprojectName() {
    SharedState& shared = Shared();
    const std::string name = TrimBlanks(F_Name1().Text1.Text());
    const size_t current = static_cast<size_t>(shared.CurrentSubproject);
    // The same trimmed text goes to both places, each fitted to its own length: 20 for the table
    // entry, 75 for the title.
    shared.SubprojectTable[current].Name = FixedLineText(name, kNameLength);
    shared.SummaryRecords[current].Title = FixedLineText(name, kTitleLength);
    RefreshSubprojectMenus();
    EnableAndCaptionVisibleMainWindows();
    if (F_Timeline2().Visible()) {
        SetScaleWordFromMenus();
        ShowTimelineWindow();
    }
    F_Name1().Hide();
}

void NameSubprojects() {
    DisableVisibleMainWindows();
    F_WinName1Form& dialog = F_WinName1();
    dialog.Show();
    const SharedState& shared = Shared();
    for (int16_t row = 0; row < kNamedRows; ++row) {
        const int16_t subproject = static_cast<int16_t>(row + 1);
        // With 3 subprojects rows 0 to 2 are filled and editable, while rows 3 and 4 are disabled,
        // hidden and emptied, so no earlier text stays in them.
        const bool listed = subproject <= ListedSubprojects();
        Label& label = dialog.Label1(row);
        TextBox& text = dialog.Text1(row);
        for (Control* control : {static_cast<Control*>(&label), static_cast<Control*>(&text)}) {
            control->SetEnabled(listed);
            control->SetVisible(listed);
        }
        if (listed) {
            label.SetCaption(RowLabel(subproject));
            text.SetText(TrimBlanks(shared.SubprojectTable[static_cast<size_t>(subproject)].Name));
        } else {
            text.SetText("");
        }
    }
    dialog.Text1(0).SetFocus();
}

void ApplySubprojectNames() {
    SharedState& shared = Shared();
    F_WinName1Form& dialog = F_WinName1();
    // Only the listed rows are read, so the emptied rows never overwrite a name. Row 0 belongs to
    // subproject 1, hence the subtraction below.
    for (int16_t subproject = 1; subproject <= ListedSubprojects(); ++subproject) {
        const size_t entry = static_cast<size_t>(subproject);
        // Trimmed and fitted before the comparison, so blanks typed around an unchanged name do
        // not count as a change.
        const std::string name =
            FixedText(TrimBlanks(dialog.Text1(subproject - 1).Text()), kNameLength);
        // A new name is a change the project file keeps.
        if (shared.SubprojectTable[entry].Name != name) {
            shared.ProjectChanged = -1;
        }
        shared.SubprojectTable[entry].Name = name;
        shared.SummaryRecords[entry].Title = FixedLineText(name, kTitleLength);
    }
    RefreshSubprojectMenus();
    // The current subproject's new name shows in the captions at once, as after adding one.
    EnableAndCaptionVisibleMainWindows();
    dialog.Hide();
}

void InstallSubprojectNameHandlers() {
    F_Name1Form& name = Forms().Instance<F_Name1Form>();
    // The handler is stored in the form it refers to, so the captured reference lasts as long as
    // the handler does. It has to be installed before the form loads to take effect.
    name.onLoad = [&name] { CentreAndTranslate(name); };
    name.Command1.onClick = ApplyNewSubprojectName;
    name.Text1.onKeyDown = [](int& keyCode, int) {
        if (keyCode == Key::Return) {
            ApplyNewSubprojectName();
        }
    };
    F_WinName1Form& names = Forms().Instance<F_WinName1Form>();
    names.onLoad = [&names] { CentreAndTranslate(names); };
    names.Command1.onClick = ApplySubprojectNames;
}

}  // namespace kv
