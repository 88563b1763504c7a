#pragma once
// A status bar: a strip along a window's edge; the program only sizes it.

#include <string>

#include "platform/control.h"

namespace kv {

class StatusBar : public Control {
  public:
    StatusBar(Form& form, std::string name, int index = -1)
        : Control(form, ControlKind::StatusBar, std::move(name), index) {}
};

}  // namespace kv
