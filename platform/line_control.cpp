/*
 * Holds a line's end points, colour and width in one state struct, so that keeping, restoring and
 * copying are single assignments beside the base class's own. The setters store the value first
 * and then notify, as geometry or as look.
 */
#include "platform/line_control.h"

#include <algorithm>

namespace kv {

Line::Line(Form& form, std::string name, int index)
    : Control(form, ControlKind::Line, std::move(name), index) {}

void Line::SetX1(double x) {
    state_.x1 = x;
    Notify(Change::Geometry);
}

void Line::SetY1(double y) {
    state_.y1 = y;
    Notify(Change::Geometry);
}

void Line::SetX2(double x) {
    state_.x2 = x;
    Notify(Change::Geometry);
}

void Line::SetY2(double y) {
    state_.y2 = y;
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
    // The cast is unchecked, so other must be a Line. The kept design values are not copied.
    state_ = static_cast<const Line&>(other).state_;
}

}  // namespace kv
