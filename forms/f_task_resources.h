#pragma once
// The Task Costs dialog: the headcount resources and expenditures of one task, with its cost
// summary and percent complete.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_TaskResourcesForm : public Form {
  public:
    F_TaskResourcesForm();

    // Headcount resources
    PictureBox Picture1{*this, "Picture1"};
    Label Label17{*this, "Label17"};
    // 0 Add, 1 Delete, 2 Define (resources); 3 Add, 4 Delete (expenditures).
    ControlArray<CommandButton> Command1{*this, "Command1"};
    Label Label2{*this, "Label2"};
    Label Label1{*this, "Label1"};
    Label Label4{*this, "Label4"};
    TextBox Text1{*this, "Text1"};
    ComboBox Combo1{*this, "Combo1"};
    ListBox List1{*this, "List1"};

    // Expenditures
    PictureBox Picture2{*this, "Picture2"};
    Label Label18{*this, "Label18"};
    Label Label5{*this, "Label5"};
    Label Label7{*this, "Label7"};
    Label Label6{*this, "Label6"};
    TextBox Text2{*this, "Text2"};
    ComboBox Combo2{*this, "Combo2"};
    TextBox Text4{*this, "Text4"};
    ListBox List2{*this, "List2"};
    TextBox Text3{*this, "Text3"};

    // Summary
    PictureBox Picture3{*this, "Picture3"};
    Label Label3{*this, "Label3"};
    Label Label9{*this, "Label9"};
    Label Label13{*this, "Label13"};
    Label Label10{*this, "Label10"};
    Label Label14{*this, "Label14"};
    Label Label11{*this, "Label11"};
    Label Label15{*this, "Label15"};
    Label Label12{*this, "Label12"};
    Label Label16{*this, "Label16"};
    Label Label8{*this, "Label8"};
    TextBox Text5{*this, "Text5"};
    Label Label19{*this, "Label19"};
    Label Label20{*this, "Label20"};

    // 0 Cancel (never shown), 1 Done.
    ControlArray<CommandButton> Command2{*this, "Command2"};
};

inline F_TaskResourcesForm& F_TaskResources() {
    return Forms().Loaded<F_TaskResourcesForm>();
}

}  // namespace kv
