#pragma once
// How the scale units of a surface map to twips from its top-left corner: the user scale of
// a picture box, page picture or printer page, or plain twips from (0, 0) (the inside of a
// window or a frame). The one mapping that drawing, the places of controls and the mouse use.

namespace kv {

class ScaleMapping {
  public:
    // Plain twips.
    ScaleMapping() = default;
    // The scale from (left, top) over (width, height) units laid over a surface of widthTwips
    // by heightTwips; width and height are never 0 (a scale without extent maps nothing).
    ScaleMapping(double left, double top, double width, double height, double widthTwips,
                 double heightTwips);

    // A point in scale units, in twips from the corner.
    double TwipsX(double x) const { return (x - left_) * twipsPerUnitX_; }
    double TwipsY(double y) const { return (y - top_) * twipsPerUnitY_; }
    // A point in twips from the corner, in scale units; a surface without extent maps every
    // point to the scale's origin.
    double UnitsX(double twipsX) const;
    double UnitsY(double twipsY) const;
    // A distance in twips, in scale units (negative along an axis that runs backwards).
    double UnitsPerTwipX() const;
    double UnitsPerTwipY() const;

  private:
    double left_ = 0;
    double top_ = 0;
    double twipsPerUnitX_ = 1;
    double twipsPerUnitY_ = 1;
};

}  // namespace kv
