#pragma once
// The timeline window.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_Timeline2Form : public Form {
  public:
    F_Timeline2Form() : Form("F_Timeline2") {
        m3_File.SetCaption("File");
        m3_History1.SetCaption("History1");
        m3_History2.SetCaption("History2");
        m3_History3.SetCaption("History3");
        m3_History4.SetCaption("History4");
    }

    MenuItem m3_File{*this, "m3_File"};
    // The recent projects, mirrored from the main window's File menu.
    MenuItem m3_History1{m3_File, "m3_History1"};
    MenuItem m3_History2{m3_File, "m3_History2"};
    MenuItem m3_History3{m3_File, "m3_History3"};
    MenuItem m3_History4{m3_File, "m3_History4"};
};

inline F_Timeline2Form& F_Timeline2() {
    return Forms().Loaded<F_Timeline2Form>();
}

}  // namespace kv
