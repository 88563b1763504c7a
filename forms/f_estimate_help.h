#pragma once
// The cost panel's help window: what the open tab of the panel is for and how to edit it.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_EstimateHelpForm : public Form {
  public:
    F_EstimateHelpForm() : Form("F_EstimateHelp") {
        SetCaption("Resource Help");
        Move(0, 0, 9150, 6015);
        Label1.SetFontName("MS Sans Serif");
        Label1.SetFontSize(12);
    }

    Label Label1{*this, "Label1"};
};

inline F_EstimateHelpForm& F_EstimateHelp() {
    return Forms().Loaded<F_EstimateHelpForm>();
}

}  // namespace kv
