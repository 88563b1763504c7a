#pragma once
// The recovery help: where the backup copies lie and how to open one.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_RecoverForm : public Form {
  public:
    F_RecoverForm() : Form("F_Recover") {
        SetCaption("File Recovery");
        // Wider and taller inside than the 7350 x 4155 of its design, so that the fifteen lines
        // fit unbroken in the installed fonts, which run wider than the design's.
        Move(0, 0, 7950 + 2 * 60, 4395 + 300 + 2 * 60);
        Label1.Move(240, 120, 7455, 3375);
        Label1.SetFontName("MS Sans Serif");
        Label1.SetFontSize(9.75);
        Label1.SetCaption("Label1");
        Command1.Move(3280, 3720, 1395, 315);
        Command1.SetCaption("Done");
    }

    Label Label1{*this, "Label1"};
    CommandButton Command1{*this, "Command1"};
};

inline F_RecoverForm& F_Recover() {
    return Forms().Loaded<F_RecoverForm>();
}

}  // namespace kv
