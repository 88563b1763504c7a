#pragma once
// The please-wait box that long operations show while they run.

#include "forms/registry.h"
#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/text_controls.h"

namespace kv {

class F_AnnounceForm : public Form {
  public:
    F_AnnounceForm() : Form("F_Announce") {
        SetBorderStyle(BorderStyle::FixedDialog);
        SetControlBox(false);
        SetMinButton(false);
        SetMaxButton(false);
        // Shown and hidden at once around short operations: a window manager that activated it
        // late would leave the keys with a window no one sees.
        SetActivatesWhenShown(false);
        Move(0, 0, 5000, 3500);
        Label1.Move(1000, 900, 3000, 1700);
        Command1.Move(1620, 2400, 1935, 315);
        Command1.SetCaption("Cancel");
        Command1.SetVisible(false);
    }

    Label Label1{*this, "Label1"};
    CommandButton Command1{*this, "Command1"};
};

inline F_AnnounceForm& F_Announce() {
    return Forms().Loaded<F_AnnounceForm>();
}

}  // namespace kv
