#pragma once
// The date-calculation help window: a fixed text on the ASAP and ALAP choices.

#include "forms/registry.h"
#include "platform/color.h"
#include "platform/controls.h"

namespace kv {

class F_ASAPForm : public Form {
  public:
    F_ASAPForm() : Form("F_ASAP") {
        SetCaption("Help - Date Calculation Mode");
        SetMaxButton(false);
        Move(0, 0, 5670, 2895);
        Label1.Move(120, 120, 5415, 2655);
        Label1.SetBackColor(Rgb(255, 255, 128));
    }

    Label Label1{*this, "Label1"};
};

inline F_ASAPForm& F_ASAP() {
    return Forms().Loaded<F_ASAPForm>();
}

}  // namespace kv
