#include "platform/line_control.h"

#include <algorithm>

namespace kv {

Line::Line(Form& form, std::string name, int index)
    : Control(form, ControlKind::Line, std::move(name), index) {}

void Line::SetX1(int twips) {
    state_.x1 = twips;
    Notify(Change::Geometry);
}

void Line::SetY1(int twips) {
    state_.y1 = twips;
    Notify(Change::Geometry);
}

void Line::SetX2(int twips) {
    state_.x2 = twips;
    Notify(Change::Geometry);
}

void Line::SetY2(int twips) {
    state_.y2 = twips;
    Notify(Change::Geometry);
}

void Line::SetBorderColor(Color color) {
    state_.borderColor = color;
    Notify(Change::Look);
}

void Line::SetBorderWidth(int pixels) {
    state_.borderWidth = std::max(pixels, 1);
    Notify(Change::Look);
}

void Line::KeepDesignValues() {
    Control::KeepDesignValues();
    design_ = state_;
}

void Line::RestoreDesignValues() {
    Control::RestoreDesignValues();
    state_ = design_;
    Notify(Change::Look);
}

void Line::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    state_ = static_cast<const Line&>(other).state_;
}

}  // namespace kv
