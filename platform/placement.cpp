/*
 * Converts between the scale units controls are placed in and pixels. Going to the screen, a
 * position passes through the container's scale to twips, then to pixels, and is shifted by the
 * container's border. Mouse positions go the other way. Only a picture box brings a scale and
 * border of its own; other containers, and the window itself, use the default mapping.
 */
#include "platform/placement.h"

#include <algorithm>
#include <cmath>

#include "platform/control.h"
#include "platform/line_control.h"
#include "platform/picture_box.h"
#include "platform/screen.h"

namespace kv {

namespace {

const PictureBox* AsPictureBox(const Control* control) {
    // The kind is checked first because the cast itself checks nothing.
    return control != nullptr && control->Kind() == ControlKind::PictureBox
               ? static_cast<const PictureBox*>(control)
               : nullptr;
}

}  // namespace

Placement::Placement(const Screen& screen)
    : twipsPerPixelX_(screen.TwipsPerPixelX()), twipsPerPixelY_(screen.TwipsPerPixelY()) {}

ScaleMapping Placement::ScaleOf(const Control* container) {
    const PictureBox* box = AsPictureBox(container);
    return box != nullptr ? box->Mapping() : ScaleMapping();
}

PixelPoint Placement::InContainer(const Control* container, double x, double y) const {
    const ScaleMapping scale = ScaleOf(container);
    const PictureBox* box = AsPictureBox(container);
    const double border = box != nullptr ? box->BorderPixels() : 0;
    // The border is already in pixels, so it is added after the division: 300 twips at 15 a pixel
    // inside a bordered box gives 2 + 20 = 22.
    return PixelPoint{border + scale.TwipsX(x) / twipsPerPixelX_,
                      border + scale.TwipsY(y) / twipsPerPixelY_};
}

PixelRect Placement::Of(const Control& control) const {
    PixelPoint from{};
    PixelPoint to{};
    if (control.Kind() == ControlKind::Line) {
        const auto& line = static_cast<const Line&>(control);
        from = InContainer(control.Container(), line.X1(), line.Y1());
        to = InContainer(control.Container(), line.X2(), line.Y2());
    } else {
        from = InContainer(control.Container(), control.Left(), control.Top());
        to = InContainer(control.Container(), control.Left() + control.Width(),
                         control.Top() + control.Height());
    }
    // A line may be drawn in either direction: ends at pixels 20 and 10 still give left 10 and
    // right 20.
    return PixelRect{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
                     std::max(from.y, to.y)};
}

PixelPoint Placement::MouseUnits(const Control& control, double x, double y) const {
    if (const PictureBox* box = AsPictureBox(&control); box != nullptr) {
        const ScaleMapping scale = box->Mapping();
        return PixelPoint{scale.UnitsX((x - box->BorderPixels()) * twipsPerPixelX_),
                          scale.UnitsY((y - box->BorderPixels()) * twipsPerPixelY_)};
    }
    const ScaleMapping scale = ScaleOf(control.Container());
    // Only the scale factor counts here, not its origin, since the position is a distance from the
    // control's corner. The absolute value keeps it growing to the right and down on a reversed
    // axis.
    return PixelPoint{x * twipsPerPixelX_ * std::abs(scale.UnitsPerTwipX()),
                      y * twipsPerPixelY_ * std::abs(scale.UnitsPerTwipY())};
}

}  // namespace kv
