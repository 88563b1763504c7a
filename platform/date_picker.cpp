/*
 * Holds one whole day number; code and user both go through Store, which ignores an unchanged day
 * and tells the handler who made the change.
 */
#include "platform/date_picker.h"

#include <cmath>

#include "platform/form.h"

namespace kv {

DatePicker::DatePicker(Form& form, std::string name, int index)
    : Control(form, ControlKind::DatePicker, std::move(name), index) {}

void DatePicker::Store(double date, ChangeSource source) {
    // Rounds down, so 45000.75 is stored as 45000 and another time on the same day is no change.
    const double day = std::floor(date);
    if (day == value_) {
        return;
    }
    value_ = day;
    Notify(Change::Value);
    RunEvent(Parent(), onChange, source);
}

void DatePicker::SetValue(double date) {
    Store(date, ChangeSource::Code);
}

bool DatePicker::pickDate(double date) {
    if (!Reachable()) {
        return false;
    }
    InputReaches(Parent(), false);
    const EventScope scope(Parent());
    Store(date, ChangeSource::User);
    return true;
}

void DatePicker::KeepDesignValues() {
    Control::KeepDesignValues();
    designValue_ = value_;
}

void DatePicker::RestoreDesignValues() {
    Control::RestoreDesignValues();
    // Written without Store, so onChange does not run.
    value_ = designValue_;
    Notify(Change::Value);
}

void DatePicker::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    value_ = static_cast<const DatePicker&>(other).value_;
}

}  // namespace kv
