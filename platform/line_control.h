#pragma once
// The line control: a line drawn on its container from (X1, Y1) to (X2, Y2), in the
// container's scale units, read back exactly as set.

#include <string>

#include "platform/color.h"
#include "platform/control.h"

namespace kv {

class Line : public Control {
  public:
    Line(Form& form, std::string name, int index = -1);

    double X1() const { return state_.x1; }
    double Y1() const { return state_.y1; }
    double X2() const { return state_.x2; }
    double Y2() const { return state_.y2; }
    void SetX1(double x);
    void SetY1(double y);
    void SetX2(double x);
    void SetY2(double y);
    Color BorderColor() const { return state_.borderColor; }
    void SetBorderColor(Color color);
    // Pixels; below 1 counts as 1.
    int BorderWidth() const { return state_.borderWidth; }
    void SetBorderWidth(int pixels);

    void KeepDesignValues() override;
    void RestoreDesignValues() override;
    void CopyPropertiesFrom(const Control& other) override;

  private:
    struct State {
        double x1 = 0;
        double y1 = 0;
        double x2 = 0;
        double y2 = 0;
        Color borderColor = 0;
        int borderWidth = 1;
    };
    State state_;
    State design_;
};

}  // namespace kv
