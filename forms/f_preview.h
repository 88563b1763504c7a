#pragma once
// The print preview: a tool strip with paging arrows, the PERT zoom icons, Close and the page
// caption; the page in a viewport with its own vertical and horizontal scroll overlays.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_PreviewForm : public Form {
  public:
    F_PreviewForm();

    PictureBox Picture1{*this, "Picture1"};
    // 0 to 3 the inactive left, right, up and down arrows; 4 to 7 the active ones over them.
    ControlArray<PictureBox> Picture4{*this, "Picture4"};
    // The PERT zoom: 1 shown means full size.
    ControlArray<PictureBox> Picture5{*this, "Picture5"};
    // 0 to 3 the left, right, up and down moves under the arrows, 4 Close.
    ControlArray<CommandButton> Command1{*this, "Command1"};
    Label Label1{*this, "Label1"};
    PictureBox Picture2{*this, "Picture2"};
    PictureBox Picture3{*this, "Picture3"};
    PictureBox Picture14{*this, "Picture14"};
    ControlArray<PictureBox> Picture15{*this, "Picture15"};
    ControlArray<CommandButton> Command3{*this, "Command3"};
    PictureBox Picture16{*this, "Picture16"};
    ControlArray<PictureBox> Picture17{*this, "Picture17"};
    ControlArray<CommandButton> Command10{*this, "Command10"};
    CommandButton Command2{*this, "Command2"};
};

inline F_PreviewForm& F_Preview() {
    return Forms().Loaded<F_PreviewForm>();
}

}  // namespace kv
