/*
 * Lays out a small fixed dialog that asks for a name with a prompt, one text box and a Done
 * button, and gives access to it through the form registry.
 */
#pragma once
// The name of a subproject just added; Done or Enter applies it.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_Name1Form : public Form {
  public:
    F_Name1Form() : Form("F_Name1") {
        SetCaption("Add Window");
        SetBorderStyle(BorderStyle::FixedSingle);
        // Without a control box the title bar has no close button, so it gives no way to skip the
        // name.
        SetControlBox(false);
        SetMinButton(false);
        SetMaxButton(false);
        Move(0, 0, 4800, 2175);
        Label1.Move(240, 180, 4215, 255);
        Label1.SetCaption("Please Enter A Name For The New Window;");
        Label1.SetFontBold(true);
        Text1.Move(240, 540, 4215, 315);
        Command1.Move(1680, 1080, 1335, 495);
        Command1.SetCaption("Done");
    }

    Label Label1{*this, "Label1"};
    TextBox Text1{*this, "Text1"};
    CommandButton Command1{*this, "Command1"};
};

inline F_Name1Form& F_Name1() {
    return Forms().Loaded<F_Name1Form>();
}

}  // namespace kv
