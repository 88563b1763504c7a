/*
 * Builds a multi-line text box above a Cancel and a Save/Close button. The constructor only lays
 * them out: it loads no text and handles no clicks.
 */
#pragma once
// The notes window of the selected task.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_NOTESForm : public Form {
  public:
    F_NOTESForm() : Form("F_NOTES") {
        SetCaption("Task Notes");
        SetMinButton(false);
        SetMaxButton(false);
        Move(0, 0, 5000, 3600);
        Text1.Move(120, 120, 4635, 2415);
        Text1.SetMultiLine(true);
        Text1.SetFontName("Courier New");
        Text1.SetFontSize(8.25);
        // Element numbers run against the screen order: 0 stands on the right at 2520, while 1
        // starts at 1200 and ends at 2415.
        CommandButton& cancel = Command1.AddDesignElement(0);
        cancel.SetCaption("Cancel");
        cancel.Move(2520, 2640, 1215, 375);
        CommandButton& save = Command1.AddDesignElement(1);
        save.SetCaption("Save/Close");
        save.Move(1200, 2640, 1215, 375);
    }

    TextBox Text1{*this, "Text1"};
    // 1 Save/Close, 0 Cancel.
    ControlArray<CommandButton> Command1{*this, "Command1"};
};

inline F_NOTESForm& F_NOTES() {
    return Forms().Loaded<F_NOTESForm>();
}

}  // namespace kv
