#pragma once
// The main window.

#include "forms/registry.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/picture_box.h"

namespace kv {

class F_MAIN1Form : public Form {
  public:
    F_MAIN1Form() : Form("F_MAIN1") {
        Label24.SetCaption("Days");
        m1_Options.SetCaption("Options");
        m1_overall.SetCaption("Overall");
        m1_CP.SetCaption("Critical Path");
        m1_CP_Normal.SetCaption("Normal Calculation");
        m1_CP_Normal.SetChecked(true);
        m1_CP_AllCritical.SetCaption("Mark All Critical");
        m1_CP_NonCritical.SetCaption("Mark All Non-Critical");
        m1_IndicateImportant.SetCaption("Indicate Important Tasks");
    }

    // Unit word beside the duration box of the task field bar.
    Label Label24{*this, "Label24"};

    // The toolbar band and, below it, the task field bar.
    PictureBox Picture8{*this, "Picture8"};
    PictureBox Picture2{*this, "Picture2"};

    // Options > Overall > Critical Path: exactly one of its items carries the check mark.
    MenuItem m1_Options{*this, "m1_Options"};
    MenuItem m1_overall{m1_Options, "m1_overall"};
    MenuItem m1_CP{m1_overall, "m1_CP"};
    MenuItem m1_CP_Normal{m1_CP, "m1_CP_Normal"};
    MenuItem m1_CP_AllCritical{m1_CP, "m1_CP_AllCritical"};
    MenuItem m1_CP_NonCritical{m1_CP, "m1_CP_NonCritical"};
    MenuItem m1_IndicateImportant{m1_CP, "m1_IndicateImportant"};
};

inline F_MAIN1Form& F_MAIN1() {
    return Forms().Loaded<F_MAIN1Form>();
}

}  // namespace kv
