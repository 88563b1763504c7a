/*
 * Links menu items into a tree, each knowing its parent and listing its children, and decides by
 * walking up that tree whether the user can get at an item. The links do not own the items, so
 * Detach and the destructor must undo them on both sides.
 */
#include "platform/menu.h"

#include <algorithm>

#include "platform/form.h"

namespace kv {

MenuItem::MenuItem(Form& form, std::string name, int index)
    : CaptionedControl(form, ControlKind::Menu, std::move(name), index) {}

MenuItem::MenuItem(MenuItem& parent, std::string name, int index)
    : CaptionedControl(parent.Parent(), ControlKind::Menu, std::move(name), index),
      parent_(&parent) {
    parent.items_.push_back(this);
}

MenuItem::~MenuItem() {
    // Skipped when Detach has already run, so the item leaves its parent's list and the base class
    // only once.
    if (!Detached()) {
        MenuItem::Detach();
    }
    // The children may outlive this item; without this their walks up the tree would follow a
    // dangling pointer.
    for (MenuItem* item : items_) {
        item->parent_ = nullptr;
    }
}

void MenuItem::Detach() {
    if (parent_ != nullptr) {
        std::erase(parent_->items_, this);
        parent_ = nullptr;
    }
    CaptionedControl::Detach();
}

void MenuItem::SetChecked(bool checked) {
    checked_ = checked;
    Notify(Change::Value);
}

bool MenuItem::Reachable() const {
    const Form& form = Parent();
    if (!form.IsLoaded() || !form.Visible() || !form.Enabled()) {
        return false;
    }
    for (const MenuItem* item = this; item != nullptr; item = item->parent_) {
        if (!item->Visible() || !item->Enabled()) {
            return false;
        }
    }
    return true;
}

bool MenuItem::ReachableIn(const MenuItem& popup) const {
    const Form& form = Parent();
    if (!form.IsLoaded() || !form.Enabled()) {
        return false;
    }
    for (const MenuItem* item = this; item != nullptr; item = item->parent_) {
        // Tested before visibility, because the pop-up menu itself may be hidden. The pop-up menu
        // is not an item of its own, hence false for it; a walk that ends without meeting it gives
        // false too.
        if (item == &popup) {
            return item != this;
        }
        if (!item->Visible() || !item->Enabled()) {
            return false;
        }
    }
    return false;
}

void MenuItem::ClickAction() {
    if (!IsSeparator()) {
        RunEvent(Parent(), onClick);
    }
}

void MenuItem::KeepDesignValues() {
    CaptionedControl::KeepDesignValues();
    designChecked_ = checked_;
}

void MenuItem::RestoreDesignValues() {
    CaptionedControl::RestoreDesignValues();
    checked_ = designChecked_;
    Notify(Change::Value);
}

void MenuItem::CopyPropertiesFrom(const Control& other) {
    CaptionedControl::CopyPropertiesFrom(other);
    checked_ = static_cast<const MenuItem&>(other).checked_;
}

}  // namespace kv
