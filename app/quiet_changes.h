#pragma once
// The mark that tells the scroll bars' Change handlers a change is the program's own, so that
// they leave the view alone. A handler that meets the mark takes it away.

#include "app/shared_state.h"
#include "platform/scroll_bar.h"

namespace kv {

// Marks the changes made in one scope. When the scope ends the mark is gone, whatever it was
// when the scope began: a handler may have taken it in between, so there is nothing to restore.
class QuietChanges {
  public:
    QuietChanges() { Mark(); }
    ~QuietChanges() { Shared().QuietChangeFlag = 0; }
    QuietChanges(const QuietChanges&) = delete;
    QuietChanges& operator=(const QuietChanges&) = delete;

    // Marks the change anew, since the last change's handler may have taken the mark.
    void Set(ScrollBar& bar, void (ScrollBar::*setter)(int), int value) const {
        Mark();
        (bar.*setter)(value);
    }

  private:
    static void Mark() { Shared().QuietChangeFlag = -1; }
};

}  // namespace kv
