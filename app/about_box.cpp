/*
 * Fills, shows and closes the About box, and keeps the window that opened it disabled meanwhile.
 * InstallAboutBox has to run before the first ShowAbout, since it hooks up the load step and the
 * button. Opening and closing each look the caller up afresh from CallingFormName, so that name
 * must stay the same while the box is up, or the window disabled is not the one enabled again.
 */
#include "app/about_box.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/form_translation.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "app/window_placement.h"
#include "forms/f_about.h"
#include "platform/platform.h"

namespace kv {

namespace {

constexpr std::array<std::string_view, 3> kNoticeLines{
    "Copyright (c) the Kestrovan developers.",
    "All rights reserved.",
    "Questions and suggestions: see the README file that came with the program.",
};

// The main window that the calling-form name denotes, in any letter case, when it is loaded.
Form* CallingMainWindow() {
    // Both sides are compared in lower case, so "F_MAIN1" finds a form named "F_Main1". A blank or
    // other name gives null, and the callers then skip the enabling step.
    const std::string caller = ToLowerCp1252(Shared().CallingFormName);
    if (caller != "f_main1" && caller != "f_summary" && caller != "f_timeline2") {
        return nullptr;
    }
    const std::vector<Form*>& loaded = Forms().LoadedForms();
    // Searched from the end, so of two loaded forms with the same name the later entry is taken.
    for (auto form = loaded.rbegin(); form != loaded.rend(); ++form) {
        if (ToLowerCp1252((*form)->Name()) == caller) {
            return *form;
        }
    }
    return nullptr;
}

void LoadAboutBox() {
    F_AboutForm& form = Forms().Instance<F_AboutForm>();
    const SharedState& shared = Shared();
    CentreOnScreen(form);
    std::string notice;
    for (std::string_view line : kNoticeLines) {
        notice += notice.empty() ? "" : "\r\n";
        notice += line;
    }
    form.Text1.SetText(notice);
    form.Label1.SetCaption(shared.ProductTitle);
    form.Label2.SetCaption(form.Label2.Caption() + shared.VersionText + shared.VersionSuffix + " " +
                           shared.PlatformLine);
    // Reads the title back from Label1, which must therefore be set first.
    form.SetCaption(form.Label1.Caption() + " " + shared.VersionText + shared.VersionSuffix);
    DoEvents();
    TranslateForm("F_About");
}

void CloseAboutBox() {
    F_AboutForm& form = Forms().Instance<F_AboutForm>();
    form.Hide();
    if (Form* caller = CallingMainWindow()) {
        caller->SetEnabled(true);
        caller->Show();
    }
    form.Unload();
}

}  // namespace

void InstallAboutBox() {
    F_AboutForm& form = Forms().Instance<F_AboutForm>();
    form.onLoad = LoadAboutBox;
    form.Command1.onClick = CloseAboutBox;
}

void ShowAbout() {
    Forms().Instance<F_AboutForm>().Show();
    if (Form* caller = CallingMainWindow()) {
        caller->SetEnabled(false);
    }
}

}  // namespace kv
