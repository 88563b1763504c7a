#pragma once
// The line control: a line drawn on its container from (X1, Y1) to (X2, Y2), in twips.

#include <string>

#include "platform/color.h"
#include "platform/control.h"

namespace kv {

class Line : public Control {
  public:
    Line(Form& form, std::string name, int index = -1);

    int X1() const { return state_.x1; }
    int Y1() const { return state_.y1; }
    int X2() const { return state_.x2; }
    int Y2() const { return state_.y2; }
    void SetX1(int twips);
    void SetY1(int twips);
    void SetX2(int twips);
    void SetY2(int twips);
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
        int x1 = 0;
        int y1 = 0;
        int x2 = 0;
        int y2 = 0;
        Color borderColor = 0;
        int borderWidth = 1;
    };
    State state_;
    State design_;
};

}  // namespace kv
