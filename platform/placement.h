#pragma once
// Where controls land on the screen, in pixels: one computation for the headless layer and
// the window backend, so a test can say where a control shows.
//
// A control's place is in its container's scale units (see scale_mapping.h): twips inside a
// window or a frame, the user scale inside a picture box, whose inside starts after its
// border. Pixels count from the top-left corner of the container (of the window's inside
// for a control on the window itself).

#include "platform/scale_mapping.h"

namespace kv {

class Control;
class Screen;

struct PixelPoint {
    double x;
    double y;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct PixelRect {
    double left;
    double top;
    double right;  // left <= right, top <= bottom
    double bottom;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Placement {
  public:
    explicit Placement(const Screen& screen);

    // The scale of what lies in container (nullptr: the window's inside).
    static ScaleMapping ScaleOf(const Control* container);
    // A point in the container's scale units.
    PixelPoint InContainer(const Control* container, double x, double y) const;
    // The rectangle a control covers in its container (a line: the one its ends span).
    PixelRect Of(const Control& control) const;
    // A pixel of the control's own area, as its mouse events report it: a picture box in its
    // own scale, any other control in its container's units from its top-left corner.
    PixelPoint MouseUnits(const Control& control, double x, double y) const;

  private:
    double twipsPerPixelX_;
    double twipsPerPixelY_;
};

}  // namespace kv
