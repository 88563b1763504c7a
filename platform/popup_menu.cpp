#include "platform/popup_menu.h"

#include "platform/form.h"
#include "platform/menu.h"

namespace kv {

namespace {

void CollectItems(const MenuItem& menu, std::vector<PopupItemState>& items) {
    for (const MenuItem* item : menu.Items()) {
        items.push_back({item->Name(), item->Index(), item->Caption(), item->Visible(),
                         item->Enabled(), item->Checked()});
        CollectItems(*item, items);
    }
}

MenuItem* FindItem(const MenuItem& menu, const std::string& name, int index) {
    for (MenuItem* item : menu.Items()) {
        if (item->Name() == name && item->Index() == index) {
            return item;
        }
        if (MenuItem* found = FindItem(*item, name, index); found != nullptr) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void QueuedPopupMenus::choosePopupItem(std::string itemName, int index) {
    answers_.push_back({std::move(itemName), index});
}

void QueuedPopupMenus::dismissPopup() {
    answers_.push_back({std::nullopt, -1});
}

MenuItem* QueuedPopupMenus::Choose(Form& form, MenuItem& menu) {
    ShownPopup shown{form.Name(), menu.Name(), {}};
    CollectItems(menu, shown.items);
    shown_.push_back(shown);
    if (answers_.empty()) {
        unanswered_.push_back(shown);
        throw UnansweredDialog("pop-up menu " + menu.Name() + " of " + form.Name() +
                               " shown with no choice queued");
    }
    Answer answer = answers_.front();
    answers_.pop_front();
    if (!answer.itemName) {
        return nullptr;
    }
    MenuItem* item = FindItem(menu, *answer.itemName, answer.index);
    if (item == nullptr) {
        throw UnansweredDialog("pop-up menu " + menu.Name() + " of " + form.Name() +
                               " has no item " + *answer.itemName);
    }
    return item;
}

}  // namespace kv
