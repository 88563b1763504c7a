#pragma once
// A frame: a captioned box that holds other controls (their Container) and groups option
// buttons.

#include <string>

#include "platform/control.h"
#include "platform/styled_control.h"

namespace kv {

class Frame : public StyledControl<CaptionedControl> {
  public:
    Frame(Form& form, std::string name, int index = -1)
        : StyledControl(form, ControlKind::Frame, std::move(name), index) {}
};

}  // namespace kv
