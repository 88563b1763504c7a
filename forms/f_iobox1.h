/*
 * Lays out a small form with one short text box, two check boxes for the position and a Done
 * button. The constructor sets the starting state, a blank symbol with the first position checked;
 * what the user enters is read elsewhere, through F_IOBOX1().
 */
#pragma once
// The currency letters dialog: one or two letters typed as a currency symbol of the user's
// own, and whether it stands before or after the amount.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_IOBOX1Form : public Form {
  public:
    F_IOBOX1Form() : Form("F_IOBOX1") {
        SetCaption("Select Currency Symbol");
        SetMinButton(false);
        SetMaxButton(false);
        Move(0, 0, 4815, 2820);
        Label3.Move(120, 120, 4455, 495);
        // The two literals join into one caption, so the space that ends the first keeps the words
        // apart.
        Label3.SetCaption(
            "Use this form to specify 1 or 2 Alphabetic Characters to be used as a Currency "
            "Symbol.");
        Label1.Move(120, 720, 2775, 255);
        Label1.SetCaption("Enter 1 or 2 Characters  (A-Z) ;");
        Text1.Move(3000, 660, 615, 315);
        // One space, not an empty text: code that reads the box before anything is typed gets a
        // length of 1.
        Text1.SetText(" ");
        Label2.Move(120, 1200, 1095, 255);
        Label2.SetCaption("Position : ");
        CheckBox& before = Check1.AddDesignElement(0);
        before.Move(1320, 1140, 1695, 315);
        before.SetCaption("Before Currency");
        before.SetValue(CheckState::Checked);
        Check2.Move(3120, 1140, 1575, 315);
        Check2.SetCaption("After Currency");
        Command1.Move(1680, 1740, 1335, 495);
        Command1.SetCaption("Done");
    }

    Label Label3{*this, "Label3"};
    Label Label1{*this, "Label1"};
    TextBox Text1{*this, "Text1"};
    Label Label2{*this, "Label2"};
    ControlArray<CheckBox> Check1{*this, "Check1"};
    CheckBox Check2{*this, "Check2"};
    CommandButton Command1{*this, "Command1"};
};

inline F_IOBOX1Form& F_IOBOX1() {
    return Forms().Loaded<F_IOBOX1Form>();
}

}  // namespace kv
