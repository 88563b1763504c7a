#pragma once
// An up-down control: two arrows that step a value between two ends and keep it as the text
// of a buddy text box, usually hidden. It is a short vertical bar whose upper arrow steps
// up, so the window system shows it as two arrows.

#include <string>

#include "platform/scroll_bar.h"

namespace kv {

class TextBox;

class UpDown : public VScrollBar {
  public:
    UpDown(Form& form, std::string name, int index = -1);

    // The value runs from low to high; the bar's top is the high end.
    void SetRange(int low, int high);
    // One arrow click moves the value by the step.
    void SetIncrement(int step);
    // Part of the design: the box that shows the value as decimal text from now on.
    void SetBuddy(TextBox& buddy);
    // The user clicks the upper (+1) or lower (-1) arrow.
    bool clickArrow(int direction);

  protected:
    void ValueChanged() override;

  private:
    TextBox* buddy_ = nullptr;
};

}  // namespace kv
