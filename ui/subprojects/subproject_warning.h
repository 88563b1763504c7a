#pragma once
// The subproject dialogs and commands refuse in a warning box with an OK button.

#include <string>

#include "app/message_box.h"
#include "platform/message_box.h"

namespace kv {

inline void ShowSubprojectWarning(const std::string& text) {
    ShowMessage(text, buttons::kOkOnly, "Warning");
}

}  // namespace kv
