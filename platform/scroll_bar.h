#pragma once
// Horizontal and vertical scroll bars. Value stays between Min and Max (Min may be the
// larger of the two, which turns the bar round).

#include <functional>
#include <string>

#include "platform/control.h"

namespace kv {

class ScrollBar : public Control {
  public:
    ScrollBar(Form& form, ControlKind kind, std::string name, int index);

    int Value() const { return state_.value; }
    // Brought into the range; fires Change when the value differs.
    void SetValue(int value);
    int Min() const { return state_.min; }
    int Max() const { return state_.max; }
    // Fire Change when Value had to move into the new range.
    void SetMin(int value);
    void SetMax(int value);
    int SmallChange() const { return state_.smallChange; }
    void SetSmallChange(int step);
    int LargeChange() const { return state_.largeChange; }
    void SetLargeChange(int step);

    std::function<void()> onChange;

    // The user moves the bar to value (brought into the range).
    bool scrollTo(int value);

    void KeepDesignValues() override;
    void RestoreDesignValues() override;
    void CopyPropertiesFrom(const Control& other) override;

  protected:
    // The value has changed, before Change fires.
    virtual void ValueChanged() {}

  private:
    struct State {
        int value = 0;
        int min = 0;
        int max = 32767;
        int smallChange = 1;
        int largeChange = 1;
    };
    int Clamped(int value) const;

    State state_;
    State design_;
};

class HScrollBar : public ScrollBar {
  public:
    HScrollBar(Form& form, std::string name, int index = -1)
        : ScrollBar(form, ControlKind::HScrollBar, std::move(name), index) {}
};

class VScrollBar : public ScrollBar {
  public:
    VScrollBar(Form& form, std::string name, int index = -1)
        : ScrollBar(form, ControlKind::VScrollBar, std::move(name), index) {}
};

}  // namespace kv
