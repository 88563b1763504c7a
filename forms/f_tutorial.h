#pragma once
// The video tutorial window: a tool bar with Close, Back and Forward above a web browser on
// the tutorial page.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_TutorialForm : public Form {
  public:
    F_TutorialForm() : Form("F_Tutorial") {
        SetCaption("Video Tutorial");
        Move(0, 0, 9600, 7200);
        Toolbar1.Move(0, 0, 9600, 420);
        for (const char* button : {"Close", "Back", "Forward"}) {
            Toolbar1.AddButton(button, button);
        }
        WebBrowser1.Move(0, 420, 9400, 6380);
    }

    ToolBar Toolbar1{*this, "Toolbar1"};
    WebBrowser WebBrowser1{*this, "WebBrowser1"};
};

inline F_TutorialForm& F_Tutorial() {
    return Forms().Loaded<F_TutorialForm>();
}

}  // namespace kv
