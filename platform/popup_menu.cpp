/*
 * Answers pop-up menus from a queue of prepared choices and keeps a record of what was shown. Each
 * call of Choose takes a snapshot of the menu, uses up the oldest answer and looks it up among the
 * live items. Failures are both thrown and stored, so Leftovers still reports them when the
 * exception is caught on the way.
 */
#include "platform/popup_menu.h"

#include "platform/form.h"
#include "platform/menu.h"

namespace kv {

namespace {

void CollectItems(const MenuItem& menu, std::vector<PopupItemState>& items) {
    for (const MenuItem* item : menu.Items()) {
        items.push_back({item->Name(), item->Index(), item->Caption(), item->Visible(),
                         item->Enabled(), item->Checked()});
        // Each item is followed by its submenu, so the list is flat and does not tell the depth.
        CollectItems(*item, items);
    }
}

MenuItem* FindItem(const MenuItem& menu, const std::string& name, int index) {
    for (MenuItem* item : menu.Items()) {
        // Items of a menu control array share a name, so the index must match too. The first match
        // in menu order wins.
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
    // Recorded before an answer is looked for, so menus that end in an exception are listed as
    // well.
    shown_.push_back(shown);
    if (answers_.empty()) {
        unanswered_.push_back(shown);
        faults_.push_back("The pop-up menu " + menu.Name() + " of " + form.Name() +
                          " was shown with no choice queued");
        throw UnansweredDialog(faults_.back());
    }
    Answer answer = answers_.front();
    // Removed before the lookup: a choice naming no item is reported as a fault and not a second
    // time as unused.
    answers_.pop_front();
    if (!answer.itemName) {
        return nullptr;
    }
    MenuItem* item = FindItem(menu, *answer.itemName, answer.index);
    if (item == nullptr) {
        faults_.push_back("The pop-up menu " + menu.Name() + " of " + form.Name() +
                          " has no item " + *answer.itemName);
        throw UnansweredDialog(faults_.back());
    }
    return item;
}

std::vector<std::string> QueuedPopupMenus::Leftovers() const {
    std::vector<std::string> left = faults_;
    for (const Answer& answer : answers_) {
        std::string line = "A dismissal";
        if (answer.itemName) {
            line = "The choice of ";
            line += *answer.itemName;
            // Index 2 is shown as "(2)" after the name; the default of -1 adds nothing.
            if (answer.index >= 0) {
                line += '(';
                line += std::to_string(answer.index);
                line += ')';
            }
        }
        line += " was queued for a pop-up menu that never came";
        left.push_back(std::move(line));
    }
    return left;
}

}  // namespace kv
