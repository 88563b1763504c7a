#pragma once
// The check-box dialog of the subproject export and deletion: one box for each of the first
// five subprojects.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_ExportForm : public Form {
  public:
    F_ExportForm() : Form("F_Export") {
        SetCaption("Export Subproject(s)");
        SetBorderStyle(BorderStyle::FixedDialog);
        SetMinButton(false);
        SetMaxButton(false);
        Move(0, 0, 6720, 4140);
        Label1.SetCaption("Select One or More Subproject(s) to Export");
        Label1.Move(360, 240, 5880, 375);
        for (int i = 0; i < 5; ++i) {
            Check1.AddDesignElement(i).Move(720, 720 + i * 420, 5160, 315);
        }
        Command1.AddDesignElement(0).SetCaption("Continue");
        Command1(0).Move(1320, 3000, 1575, 435);
        Command1.AddDesignElement(1).SetCaption("Cancel");
        Command1(1).Move(3600, 3000, 1575, 435);
    }

    Label Label1{*this, "Label1"};
    // Subproject i + 1 in Check1(i).
    ControlArray<CheckBox> Check1{*this, "Check1"};
    // 0 continues, 1 cancels.
    ControlArray<CommandButton> Command1{*this, "Command1"};
};

inline F_ExportForm& F_Export() {
    return Forms().Loaded<F_ExportForm>();
}

}  // namespace kv
