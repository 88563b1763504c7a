/*
 * Turns twips back into scale units by the inverse of the factors set at construction: 100 units
 * over 1500 twips give 15 twips per unit.
 */
#include "platform/scale_mapping.h"

namespace kv {

ScaleMapping::ScaleMapping(double left, double top, double width, double height, double widthTwips,
                           double heightTwips)
    : left_(left),
      top_(top),
      twipsPerUnitX_(widthTwips / width),
      twipsPerUnitY_(heightTwips / height) {}

double ScaleMapping::UnitsPerTwipX() const {
    // A factor of 0 yields 0, so UnitsX then gives left_ for every point.
    return twipsPerUnitX_ != 0 ? 1 / twipsPerUnitX_ : 0;
}

double ScaleMapping::UnitsPerTwipY() const {
    return twipsPerUnitY_ != 0 ? 1 / twipsPerUnitY_ : 0;
}

double ScaleMapping::UnitsX(double twipsX) const {
    return twipsX * UnitsPerTwipX() + left_;
}

double ScaleMapping::UnitsY(double twipsY) const {
    return twipsY * UnitsPerTwipY() + top_;
}

}  // namespace kv
