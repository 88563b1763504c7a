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
    }
};

inline F_NOTESForm& F_NOTES() {
    return Forms().Loaded<F_NOTESForm>();
}

}  // namespace kv
