#pragma once
// The link repair utility. It has no close box: only its buttons leave it.

#include <cstdint>

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_RepairForm : public Form {
  public:
    F_RepairForm() : Form("F_Repair") {
        SetCaption("Project File Analysis");
        SetBorderStyle(BorderStyle::FixedDialog);
        // The inside measures 7350 x 4950, so the buttons at its foot lie within the frame.
        Move(0, 0, 7350 + 2 * 45, 4950 + 300 + 2 * 45);
        SetControlBox(false);
        SetMinButton(false);
        SetMaxButton(false);

        Label1.Move(1380, 780, 4575, 2415);
        Label1.SetAlignment(Alignment::Center);
        Label1.SetCaption("Label1");
        Picture1.Move(2760, 3480, 1695, 375);
        Picture2.SetContainer(&Picture1);
        Picture2.Move(0, 0, 495, 315);
        Picture2.SetBackColor(Rgb(0, 255, 255));
        Label2.Move(4620, 3540, 495, 315);
        Label2.SetCaption("0%");
        Command1.AddDesignElement(0).Move(3420, 4260, 975, 435);
        Command1(0).SetCaption("Continue");
        Command1.AddDesignElement(1).Move(4560, 4260, 975, 435);
        Command1(1).SetCaption("Cancel");
        Command1.AddDesignElement(2).Move(5760, 4260, 975, 435);
        Command1(2).SetCaption("Done");
    }

    // The message of the current step.
    Label Label1{*this, "Label1"};
    // The progress bar: Picture2's width in Picture1's scale is the percentage.
    PictureBox Picture1{*this, "Picture1"};
    PictureBox Picture2{*this, "Picture2"};
    Label Label2{*this, "Label2"};
    // Continue, Cancel and Done.
    ControlArray<CommandButton> Command1{*this, "Command1"};

    // The utility's step: 0 before its first opening, 2 offering the single-task search, 3
    // finished, 4 offering the deletion of all links. Kept while the window is away.
    int16_t RepairStep = 0;
};

inline F_RepairForm& F_Repair() {
    return Forms().Loaded<F_RepairForm>();
}

}  // namespace kv
