#pragma once
// Menu items: the menu bar's menus, their items and sub-menus, separators and pop-up menus
// (a menu hidden in the bar that a window shows at the pointer with Form::PopupMenu).

#include <string>
#include <vector>

#include "platform/control.h"

namespace kv {

class MenuItem : public CaptionedControl {
  public:
    // A menu of the window's menu bar.
    MenuItem(Form& form, std::string name, int index = -1);
    // An item of a menu or sub-menu.
    MenuItem(MenuItem& parent, std::string name, int index = -1);
    ~MenuItem() override;

    MenuItem* ParentMenu() const { return parent_; }
    // The items under this one, in their order.
    const std::vector<MenuItem*>& Items() const { return items_; }
    // A separator is an item whose caption is "-".
    bool IsSeparator() const { return Caption() == "-"; }

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

    // In the menu bar: visible and enabled with every menu above it, in a loaded, shown and
    // enabled window. click() chooses the item from the menu bar.
    bool Reachable() const override;
    // Shown by the pop-up menu `popup` (which itself stays hidden in the bar) and enabled:
    // every menu from the item up to the pop-up menu, that one left out, is visible and
    // enabled, and the window is loaded and enabled.
    bool ReachableIn(const MenuItem& popup) const;

    void KeepDesignValues() override;
    void RestoreDesignValues() override;
    void CopyPropertiesFrom(const Control& other) override;
    void Detach() override;

  protected:
    void ClickAction() override;

  private:
    MenuItem* parent_ = nullptr;
    std::vector<MenuItem*> items_;
    bool checked_ = false;
    bool designChecked_ = false;
};

}  // namespace kv
