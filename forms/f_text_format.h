#pragma once
// The "Format" dialog of the report generator: font name, style and size lists with the
// choice shown above each, a sample, and "OK", "Set As Default" and "Cancel".

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_TextFormatForm : public Form {
  public:
    F_TextFormatForm() : Form("F_TextFormat") {
        SetCaption("Format");
        SetBorderStyle(BorderStyle::FixedDialog);
        SetMinButton(false);
        SetMaxButton(false);
        // Tall enough that "Set As Default" shows whole under a title bar of today's height.
        Move(0, 0, 6525, 4250);
        Label1.Move(180, 240, 1035, 255);
        Label1.SetCaption("Font Name :");
        Chosen(Label5, 120, 480, 2235);
        List2.Move(120, 780, 2235, 1035);
        Label2.Move(2520, 240, 1000, 255);
        Label2.SetCaption("Font style :");
        Chosen(Label4, 2520, 480, 1515);
        List1.Move(2520, 780, 1515, 1035);
        Label3.Move(4320, 180, 615, 255);
        Label3.SetCaption("Size :");
        Chosen(Label6, 4260, 480, 915);
        List3.Move(4260, 780, 915, 1035);
        Frame1.Move(2520, 2100, 2715, 915);
        Frame1.SetCaption("Sample");
        Label7.SetContainer(&Frame1);
        Label7.Move(240, 300, 1995, 435);
        Label7.SetCaption("AaBbYyZz");
        Command1.AddDesignElement(0).SetCaption("OK");
        Command1(0).Move(5340, 480, 915, 315);
        Command1.AddDesignElement(2).SetCaption("Cancel");
        Command1(2).Move(5340, 900, 915, 315);
        Command1.AddDesignElement(1).SetCaption("Set As Default");
        Command1(1).Move(4860, 3420, 1395, 315);
    }

    Label Label1{*this, "Label1"};
    // The font name, style and size chosen, above their lists.
    Label Label5{*this, "Label5"};
    ListBox List2{*this, "List2"};
    Label Label2{*this, "Label2"};
    Label Label4{*this, "Label4"};
    // "Regular", "Bold", "Italic", "BoldItalic".
    ListBox List1{*this, "List1"};
    Label Label3{*this, "Label3"};
    Label Label6{*this, "Label6"};
    // "8", "10", "12", "14".
    ListBox List3{*this, "List3"};
    Frame Frame1{*this, "Frame1"};
    Label Label7{*this, "Label7"};
    // 0 "OK", 1 "Set As Default", 2 "Cancel".
    ControlArray<CommandButton> Command1{*this, "Command1"};

  private:
    static void Chosen(Label& label, double left, double top, double width) {
        label.Move(left, top, width, 315);
        label.SetBackColor(Rgb(255, 255, 255));
        label.SetBorderStyle(BorderStyle::FixedSingle);
    }
};

inline F_TextFormatForm& F_TextFormat() {
    return Forms().Loaded<F_TextFormatForm>();
}

}  // namespace kv
