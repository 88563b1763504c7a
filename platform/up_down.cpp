/*
 * Makes two arrows of a vertical scroll bar by turning its range upside down, and copies each
 * changed value to the buddy box.
 */
#include "platform/up_down.h"

#include "platform/text_controls.h"

namespace kv {

UpDown::UpDown(Form& form, std::string name, int index)
    : VScrollBar(form, std::move(name), index) {}

void UpDown::SetRange(int low, int high) {
    // A range of 1 to 12 gives Min 12 and Max 1.
    SetMin(high);
    SetMax(low);
}

void UpDown::SetIncrement(int step) {
    SetSmallChange(step);
    SetLargeChange(step);
}

void UpDown::SetBuddy(TextBox& buddy) {
    buddy_ = &buddy;
}

bool UpDown::clickArrow(int direction) {
    return scrollTo(Value() + (direction > 0 ? SmallChange() : -SmallChange()));
}

void UpDown::ValueChanged() {
    if (buddy_ != nullptr) {
        buddy_->SetText(std::to_string(Value()));
    }
}

}  // namespace kv
