#pragma once
// Pop-up menus go through one service: the window asks which item the user chose from the
// menu shown at the pointer. Headless runs queue the user's choices and read back every
// menu shown, with its items as they were at that moment.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/unanswered_dialog.h"

namespace kv {

class Form;
class MenuItem;

class PopupMenuService {
  public:
    virtual ~PopupMenuService() = default;
    // The item chosen from the menu's items, nullptr when the user dismissed the menu.
    virtual MenuItem* Choose(Form& form, MenuItem& menu) = 0;
};

struct PopupItemState {
    std::string name;
    int index;
    std::string caption;
    bool visible;
    bool enabled;
    bool checked;
    friend bool operator==(const PopupItemState&, const PopupItemState&) = default;
};

struct ShownPopup {
    std::string form;
    std::string menu;
    std::vector<PopupItemState> items;  // every item below the menu, in menu order
};

// A menu shown without a queued choice is an error of the test: Choose throws
// UnansweredDialog and records the menu in Unanswered() and Leftovers(); a choice naming no
// item of the menu shown throws and is recorded in Leftovers().
class QueuedPopupMenus : public PopupMenuService {
  public:
    // The user will choose the named item (with its index in a menu control array).
    void choosePopupItem(std::string itemName, int index = -1);
    // The user will close the menu without choosing.
    void dismissPopup();

    MenuItem* Choose(Form& form, MenuItem& menu) override;

    const std::vector<ShownPopup>& Shown() const { return shown_; }
    const std::vector<ShownPopup>& Unanswered() const { return unanswered_; }
    size_t QueuedAnswersLeft() const { return answers_.size(); }
    // What a test left undone, one line each: every dialog that found no usable answer and
    // every queued answer that was never used. A fixture fails the test when it is not empty.
    std::vector<std::string> Leftovers() const;

  private:
    struct Answer {
        std::optional<std::string> itemName;
        int index;
    };
    std::deque<Answer> answers_;
    std::vector<ShownPopup> shown_;
    std::vector<ShownPopup> unanswered_;
    std::vector<std::string> faults_;
};

}  // namespace kv
