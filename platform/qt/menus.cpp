/*
 * Turns a tree of menu items into Qt actions by mutual recursion: AddItems walks an item's
 * children, and AddItem makes each one's action, descending again where a child has items of its
 * own. The menu bar and the pop-up both build this way, and the map filled meanwhile leads back
 * from action to item.
 */
#include "platform/qt/menus.h"

#include <QCursor>

#include "platform/form.h"
#include "platform/qt/qt_text.h"

namespace kv {

namespace {

QAction* AddItem(QWidget& parent, MenuItem& item, MenuActions& actions);

void AddItems(QMenu& menu, const MenuItem& parent, MenuActions& actions) {
    for (MenuItem* item : parent.Items()) {
        AddItem(menu, *item, actions);
    }
}

QAction* AddItem(QWidget& parent, MenuItem& item, MenuActions& actions) {
    QAction* action = nullptr;
    if (!item.Items().empty()) {
        auto* submenu = new QMenu(&parent);
        AddItems(*submenu, item, actions);
        // The submenu's own action stands for the item, so its caption and state show on the entry
        // that opens it.
        action = submenu->menuAction();
    } else {
        action = new QAction(&parent);
    }
    parent.addAction(action);
    ApplyMenuItem(*action, item);
    actions[&item] = action;
    return action;
}

}  // namespace

void ApplyMenuItem(QAction& action, const MenuItem& item) {
    action.setSeparator(item.IsSeparator());
    // A separator's caption "-" is no text to show beside its line.
    action.setText(item.IsSeparator() ? QString() : ToQString(item.Caption()));
    action.setVisible(item.Visible());
    action.setEnabled(item.Enabled());
    // Only a marked item is checkable, so an unmarked one shows no empty box.
    action.setCheckable(item.Checked());
    action.setChecked(item.Checked());
}

void FillMenuBar(QMenuBar& bar, const Form& form, MenuActions& actions) {
    for (Control* control : form.Controls()) {
        if (control->Kind() != ControlKind::Menu) {
            continue;
        }
        auto* item = static_cast<MenuItem*>(control);
        // Nested items come in through their parent's Items(); added here too, they would also
        // appear on the bar.
        if (item->ParentMenu() == nullptr) {
            AddItem(bar, *item, actions);
        }
    }
}

MenuItem* QtPopupMenus::Choose(Form&, MenuItem& menu) {
    QMenu popup;
    MenuActions actions;
    AddItems(popup, menu, actions);
    const QAction* chosen = popup.exec(QCursor::pos());
    // A dismissed pop-up gives a null action, which matches no entry.
    for (const auto& [item, action] : actions) {
        if (action == chosen) {
            return item;
        }
    }
    return nullptr;
}

}  // namespace kv
