#pragma once
// The sort dialog of the summary window: the list of subprojects put in the order of one key,
// ascending or descending.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_SortForm : public Form {
  public:
    F_SortForm() : Form("F_Sort") {
        SetCaption("Sort The Order In Which  Projects Are Listed");
        SetBorderStyle(BorderStyle::FixedDialog);
        SetMinButton(false);
        SetMaxButton(false);
        Move(0, 0, 5940, 3180);
        Label1.Move(240, 240, 2895, 255);
        Label1.SetCaption("Re-Order Projects By");
        Combo1.Move(240, 540, 2895, 315);
        OptionButton& ascending = Option1.AddDesignElement(0);
        ascending.Move(3480, 420, 2175, 315);
        ascending.SetCaption("ascending order");
        OptionButton& descending = Option1.AddDesignElement(1);
        descending.Move(3480, 840, 2175, 315);
        descending.SetCaption("descending order");
        CommandButton& sortNow = Command1.AddDesignElement(0);
        sortNow.Move(600, 1740, 1935, 495);
        sortNow.SetCaption("Sort Now");
        CommandButton& done = Command1.AddDesignElement(1);
        done.Move(3240, 1740, 1935, 495);
        done.SetCaption("Done");
    }

    Label Label1{*this, "Label1"};
    // The key: its list index chooses it.
    ComboBox Combo1{*this, "Combo1"};
    // 0 ascending, 1 descending.
    ControlArray<OptionButton> Option1{*this, "Option1"};
    // 0 "Sort Now", 1 "Done".
    ControlArray<CommandButton> Command1{*this, "Command1"};
};

inline F_SortForm& F_Sort() {
    return Forms().Loaded<F_SortForm>();
}

}  // namespace kv
