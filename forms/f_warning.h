/*
 * Lays out a fixed message window in its constructor and hands it out through the installed
 * registry, which makes one object on the first call, loads it, and returns that same object
 * afterwards.
 */
#pragma once
// A predecessor warning that nothing opens: the schedule pass reports removed predecessors
// itself. Its controls have no actions.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_WarningForm : public Form {
  public:
    F_WarningForm() : Form("F_Warning") {
        SetCaption("Warning");
        Move(0, 0, 5910, 3225);
        Label1.Move(240, 120, 5415, 495);
        Label1.SetCaption("Warning; A problem has been detected in the predecessors of task ;");
        Label2.Move(240, 720, 5415, 375);
        Label2.SetBorderStyle(BorderStyle::FixedSingle);
        Label3.Move(240, 1200, 5415, 735);
        Label3.SetCaption(
            "The incorrect predecessor will be removed. Please examine the Task's predecessor "
            "list and make any needed changes.");
        Check1.Move(240, 2040, 3975, 315);
        Check1.SetCaption("Don't Announce Other Errors At This Time");
        Command1.Move(4440, 2040, 1215, 435);
        Command1.SetCaption("Continue");
    }

    // Members are built after the Form base and before the constructor's body, so they can take
    // *this and the body can already set their properties.
    Label Label1{*this, "Label1"};
    Label Label2{*this, "Label2"};
    Label Label3{*this, "Label3"};
    CheckBox Check1{*this, "Check1"};
    CommandButton Command1{*this, "Command1"};
};

inline F_WarningForm& F_Warning() {
    return Forms().Loaded<F_WarningForm>();
}

}  // namespace kv
