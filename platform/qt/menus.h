#pragma once
// Menu items as Qt menus: the menu bar of a window and the pop-up menus.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <map>

#include "platform/menu.h"
#include "platform/popup_menu.h"

namespace kv {

class Form;

using MenuActions = std::map<MenuItem*, QAction*, std::less<>>;

// Caption, separator, visibility, enabled state and check mark of an item on its action.
void ApplyMenuItem(QAction& action, const MenuItem& item);

// The menus of a window's menu bar, each action recorded under its item.
void FillMenuBar(QMenuBar& bar, const Form& form, MenuActions& actions);

// Shows the menu's items at the pointer and returns the item chosen.
class QtPopupMenus : public PopupMenuService {
  public:
    MenuItem* Choose(Form& form, MenuItem& menu) override;
};

}  // namespace kv
