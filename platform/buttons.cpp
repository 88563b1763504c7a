/*
 * Keeps the state of the three button kinds and reports changes through Notify. A click on a check
 * box or option button goes through ClickAction to SetValue, which stores the value, notifies and
 * then runs onClick. Design values are a second copy of the state, saved by KeepDesignValues and
 * put back by RestoreDesignValues without running onClick. Each override calls the StyledControl
 * version first.
 */
#include "platform/buttons.h"

#include "platform/form.h"

namespace kv {

CommandButton::CommandButton(Form& form, std::string name, int index)
    : StyledControl(form, ControlKind::CommandButton, std::move(name), index) {}

void CommandButton::SetPicture(Picture picture) {
    picture_ = std::move(picture);
    Notify(Change::Look);
}

void CommandButton::KeepDesignValues() {
    StyledControl::KeepDesignValues();
    designPicture_ = picture_;
}

void CommandButton::RestoreDesignValues() {
    StyledControl::RestoreDesignValues();
    picture_ = designPicture_;
    Notify(Change::Look);
}

void CommandButton::CopyPropertiesFrom(const Control& other) {
    StyledControl::CopyPropertiesFrom(other);
    picture_ = static_cast<const CommandButton&>(other).picture_;
}

CheckBox::CheckBox(Form& form, std::string name, int index)
    : StyledControl(form, ControlKind::CheckBox, std::move(name), index) {}

void CheckBox::SetValue(CheckState value) {
    if (value == value_) {
        return;
    }
    // Stored before the event runs, so a handler reads the new value, and one that sets the same
    // value again returns at the check above instead of firing Click without end.
    value_ = value;
    Notify(Change::Value);
    RunEvent(Parent(), onClick);
}

void CheckBox::ClickAction() {
    // Grayed is not Checked, so it goes to Checked; a click never leads to Grayed.
    SetValue(value_ == CheckState::Checked ? CheckState::Unchecked : CheckState::Checked);
}

void CheckBox::KeepDesignValues() {
    StyledControl::KeepDesignValues();
    designValue_ = value_;
}

void CheckBox::RestoreDesignValues() {
    StyledControl::RestoreDesignValues();
    value_ = designValue_;
    Notify(Change::Value);
}

void CheckBox::CopyPropertiesFrom(const Control& other) {
    StyledControl::CopyPropertiesFrom(other);
    value_ = static_cast<const CheckBox&>(other).value_;
}

OptionButton::OptionButton(Form& form, std::string name, int index)
    : StyledControl(form, ControlKind::OptionButton, std::move(name), index) {}

void OptionButton::SetValue(bool value) {
    if (value == value_) {
        return;
    }
    value_ = value;
    Notify(Change::Value);
    if (!value) {
        return;
    }
    // The rest of the group is switched off before Click runs, so the handler sees at most this
    // button on. Buttons in another container are passed over, and those switched off get a
    // notification but no Click.
    for (Control* control : Parent().Controls()) {
        if (control != this && control->Kind() == ControlKind::OptionButton &&
            control->Container() == Container()) {
            auto* other = static_cast<OptionButton*>(control);
            if (other->value_) {
                other->value_ = false;
                other->Notify(Change::Value);
            }
        }
    }
    RunEvent(Parent(), onClick);
}

void OptionButton::ClickAction() {
    // Clicking a button that is already on changes nothing and fires nothing, as SetValue returns
    // early.
    SetValue(true);
}

void OptionButton::KeepDesignValues() {
    StyledControl::KeepDesignValues();
    designValue_ = value_;
}

void OptionButton::RestoreDesignValues() {
    StyledControl::RestoreDesignValues();
    value_ = designValue_;
    Notify(Change::Value);
}

void OptionButton::CopyPropertiesFrom(const Control& other) {
    StyledControl::CopyPropertiesFrom(other);
    // A new element joins the group switched off.
    value_ = false;
}

}  // namespace kv
