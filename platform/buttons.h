#pragma once
// Command button, check box and option button.

#include <string>

#include "platform/control.h"
#include "platform/picture.h"
#include "platform/styled_control.h"

namespace kv {

class CommandButton : public StyledControl<CaptionedControl> {
  public:
    CommandButton(Form& form, std::string name, int index = -1);

    // The image shown in the middle of the button, over its caption.
    const Picture& GetPicture() const { return picture_; }
    void SetPicture(Picture picture);

    void KeepDesignValues() override;
    void RestoreDesignValues() override;
    void CopyPropertiesFrom(const Control& other) override;

  private:
    Picture picture_;
    Picture designPicture_;
};

enum class CheckState { Unchecked = 0, Checked = 1, Grayed = 2 };

// A click checks an unchecked or grayed box and unchecks a checked one.
class CheckBox : public StyledControl<CaptionedControl> {
  public:
    CheckBox(Form& form, std::string name, int index = -1);

    CheckState Value() const { return value_; }
    // Fires Click when the value differs.
    void SetValue(CheckState value);

    void KeepDesignValues() override;
    void RestoreDesignValues() override;
    void CopyPropertiesFrom(const Control& other) override;

  protected:
    void ClickAction() override;

  private:
    CheckState value_ = CheckState::Unchecked;
    CheckState designValue_ = CheckState::Unchecked;
};

// Option buttons in the same container (frame, picture box or the window itself) form a
// group in which at most one is on.
class OptionButton : public StyledControl<CaptionedControl> {
  public:
    OptionButton(Form& form, std::string name, int index = -1);

    bool Value() const { return value_; }
    // Setting it on switches the rest of the group off and fires Click; setting it off
    // fires nothing.
    void SetValue(bool value);

    void KeepDesignValues() override;
    void RestoreDesignValues() override;
    void CopyPropertiesFrom(const Control& other) override;

  protected:
    void ClickAction() override;

  private:
    bool value_ = false;
    bool designValue_ = false;
};

}  // namespace kv
