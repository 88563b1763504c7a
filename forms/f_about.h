/*
 * Builds the About box as a fixed dialog whose only button is OK, since the control box and the
 * minimize and maximize buttons are off. The constructor sets the places, the fonts and the fixed
 * captions; Label1 and Text1 get no text here. F_About() hands out the registry's form by
 * reference.
 */
#pragma once
// The About box of the Help menus.

#include "forms/registry.h"
#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/look.h"
#include "platform/picture_box.h"
#include "platform/text_controls.h"

namespace kv {

class F_AboutForm : public Form {
  public:
    F_AboutForm() : Form("F_About") {
        SetBorderStyle(BorderStyle::FixedDialog);
        SetControlBox(false);
        SetMinButton(false);
        SetMaxButton(false);
        Move(0, 0, 7185, 4590);
        Label1.Move(420, 180, 6375, 375);
        Label1.SetFontSize(12);
        Label1.SetFontBold(true);
        Label2.Move(420, 660, 6495, 315);
        Label2.SetFontSize(9.75);
        Label2.SetFontBold(true);
        // Ends in a space, ready for a version after it; no number is set here.
        Label2.SetCaption("Version ");
        Text1.Move(420, 1860, 3435, 1455);
        Text1.SetMultiLine(true);
        Text1.SetBackColor(kButtonFace);
        Picture1.Move(360, 3420, 3855, 75);
        Command1.Move(4320, 3420, 1335, 435);
        Command1.SetCaption("OK");
    }

    Label Label1{*this, "Label1"};
    Label Label2{*this, "Label2"};
    TextBox Text1{*this, "Text1"};
    PictureBox Picture1{*this, "Picture1"};
    CommandButton Command1{*this, "Command1"};
};

inline F_AboutForm& F_About() {
    return Forms().Loaded<F_AboutForm>();
}

}  // namespace kv
