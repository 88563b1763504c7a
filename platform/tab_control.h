#pragma once
// A tab control: rows of captioned tabs over a page. A control put on the page of a tab lies
// in the tab control and shows, and takes input, only while its tab is open.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/control.h"
#include "platform/styled_control.h"

namespace kv {

class TabControl : public StyledControl<Control> {
  public:
    TabControl(Form& form, std::string name, int index = -1);

    // At least one; the open tab comes back inside without an event. New tabs are captioned
    // "Tab n".
    int Tabs() const { return static_cast<int>(state_.captions.size()); }
    void SetTabs(int count);
    // At least one.
    int TabsPerRow() const { return state_.tabsPerRow; }
    void SetTabsPerRow(int count);
    // The open tab, from 0. Fires Click with the tab open before when it differs; a tab
    // outside the control is ignored.
    int Tab() const { return state_.tab; }
    void SetTab(int tab);
    // Empty and ignored outside the control.
    std::string TabCaption(int tab) const;
    void SetTabCaption(int tab, std::string_view caption);
    // Twips; a negative height counts as 0.
    double TabHeight() const { return state_.tabHeight; }
    void SetTabHeight(double twips);

    // Part of the design: the control lies in this one, on the page of the tab.
    void PutOnTab(int tab, Control& control);
    bool ShowsChild(const Control& child) const override;

    // A tab control's Click tells the tab open before; it hides Control::onClick.
    std::function<void(int previousTab)> onClick;

    // The user opens a tab; false outside the control or when the control cannot be reached.
    bool clickTab(int tab);

    void KeepDesignValues() override;
    void RestoreDesignValues() override;
    void CopyPropertiesFrom(const Control& other) override;

  private:
    struct State {
        std::vector<std::string> captions{"Tab 0", "Tab 1", "Tab 2"};
        int tabsPerRow = 3;
        int tab = 0;
        double tabHeight = 345;
    };

    State state_;
    State design_;
    std::vector<std::pair<const Control*, int>> pages_;
};

}  // namespace kv
