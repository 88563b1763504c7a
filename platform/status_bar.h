#pragma once
// A status bar: a strip along a window's edge whose panels show texts. Panels count from 1;
// the program writes panel 1 only, so a panel is there as soon as it is written.

#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"

namespace kv {

class StatusBar : public Control {
  public:
    StatusBar(Form& form, std::string name, int index = -1)
        : Control(form, ControlKind::StatusBar, std::move(name), index) {}

    // Empty for a panel never written (or numbered below 1).
    std::string PanelText(int panel) const {
        return panel >= 1 && static_cast<size_t>(panel) <= panels_.size()
                   ? panels_[static_cast<size_t>(panel) - 1]
                   : std::string();
    }
    void SetPanelText(int panel, std::string_view text) {
        if (panel < 1) {
            return;
        }
        if (panels_.size() < static_cast<size_t>(panel)) {
            panels_.resize(static_cast<size_t>(panel));
        }
        panels_[static_cast<size_t>(panel) - 1] = std::string(text);
        Notify(Change::Text);
    }

    void RestoreDesignValues() override {
        Control::RestoreDesignValues();
        panels_.clear();
    }

  private:
    std::vector<std::string> panels_;
};

}  // namespace kv
