/*
 * Builds a window of five numbered rows, a label and an entry field in each, above a footnote and
 * a button; the registry hands it out loaded.
 */
#pragma once
// The names of the first five subprojects, one row each; Done applies them.

#include <string>

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_WinName1Form : public Form {
  public:
    F_WinName1Form() : Form("F_WinName1") {
        SetCaption("SubProject Window Names");
        SetBorderStyle(BorderStyle::FixedSingle);
        SetControlBox(false);
        Move(0, 0, 4800, 3540);
        for (int i = 0; i <= 4; ++i) {
            // Rows are 420 apart: row 4 starts at 1860 and its field ends at 2175, above the
            // footnote at 2340. The index runs from 0 but the caption counts from 1, so element 4
            // reads "# 5".
            const int top = 180 + i * 420;
            Label& label = Label1.AddDesignElement(i);
            label.Move(240, top + 30, 735, 255);
            label.SetCaption("# " + std::to_string(i + 1));
            TextBox& text = Text1.AddDesignElement(i);
            text.Move(1080, top, 3375, 315);
        }
        Label2.Move(240, 2340, 4215, 255);
        Label2.SetCaption("* = Currently Active SubProject Window");
        Command1.Move(1680, 2700, 1335, 375);
        Command1.SetCaption("Done");
    }

    ControlArray<Label> Label1{*this, "Label1"};
    ControlArray<TextBox> Text1{*this, "Text1"};
    Label Label2{*this, "Label2"};
    CommandButton Command1{*this, "Command1"};
};

inline F_WinName1Form& F_WinName1() {
    return Forms().Loaded<F_WinName1Form>();
}

}  // namespace kv
