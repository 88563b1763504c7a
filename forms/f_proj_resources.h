#pragma once
// The Project Resources dialog: the project resource list and the common expenditure list,
// one at a time, each with its editor boxes above it.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_ProjResourcesForm : public Form {
  public:
    F_ProjResourcesForm();

    // The help panel.
    PictureBox Picture4{*this, "Picture4"};
    Label Label8{*this, "Label8"};
    CommandButton Command2{*this, "Command2"};

    // The button bar: 0 Add, 1 Delete, 3 Done, 5 Import, 7 Resources, 8 Expenditures; 4 Save
    // and 6 Clear lie below the window's edge.
    PictureBox Picture3{*this, "Picture3"};
    ControlArray<CommandButton> Command1{*this, "Command1"};
    Line Line1{*this, "Line1"};
    Label Label4{*this, "Label4"};
    Line Line3{*this, "Line3"};
    Line Line2{*this, "Line2"};

    // The resource editor.
    PictureBox Picture1{*this, "Picture1"};
    Label Label1{*this, "Label1"};
    Label Label2{*this, "Label2"};
    Label Label3{*this, "Label3"};
    TextBox Text1{*this, "Text1"};
    TextBox Text2{*this, "Text2"};
    TextBox Text3{*this, "Text3"};
    ListBox List1{*this, "List1"};

    // The expenditure editor, laid over the resource editor.
    PictureBox Picture2{*this, "Picture2"};
    Label Label5{*this, "Label5"};
    Label Label6{*this, "Label6"};
    TextBox Text4{*this, "Text4"};
    TextBox Text5{*this, "Text5"};
    ListBox List2{*this, "List2"};

    MenuItem m_ProjectResources_Done{*this, "m_ProjectResources_Done"};
    MenuItem m_ProjectResources_WhatsThis{*this, "m_ProjectResources_WhatsThis"};
};

inline F_ProjResourcesForm& F_ProjResources() {
    return Forms().Loaded<F_ProjResourcesForm>();
}

}  // namespace kv
