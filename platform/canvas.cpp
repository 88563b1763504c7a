/*
 * Records drawing calls as items in device twips and answers colour queries from that list. User
 * coordinates pass through Mapping when an item is added, so a later change of scale or device
 * size leaves recorded items where they are; the size therefore has to be set before drawing in a
 * user scale. The current point stays in user units and is converted only when used. Point walks
 * the list from the top down, while PixelsAt paints it from the bottom up; both rely on
 * ItemColorAt. Changes to the list raise drawingVersion_.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kv {

namespace {

// Lines of a text as the window system breaks them: at CR LF, LF or CR.
std::vector<std::string_view> SplitTextLines(std::string_view text) {
    // The result has at least one entry: an empty text gives one empty line, and "a\n" gives "a"
    // and an empty line, so TextHeight counts two lines for it.
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            // CR LF is one break; without the skip, "a\r\nb" would give three lines instead of
            // two.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    lines.push_back(text.substr(start));
    return lines;
}

double DistanceToSegment(double px, double py, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double lengthSquared = dx * dx + dy * dy;
    double t = 0;
    // A segment of no length keeps t at 0, which avoids dividing by zero and measures the distance
    // to its single point.
    if (lengthSquared > 0) {
        // t is the place of the nearest point along the segment, 0 at the start and 1 at the end.
        // Clamping makes points beyond an end measure to that end, so a thick line gets round ends
        // when read back.
        t = std::clamp(((px - x1) * dx + (py - y1) * dy) / lengthSquared, 0.0, 1.0);
    }
    return std::hypot(px - (x1 + t * dx), py - (y1 + t * dy));
}

}  // namespace

// Only a pointer to the metrics is kept, so they must outlive the canvas.
Canvas::Canvas(const TextMetrics& metrics, double twipsPerPixel)
    : metrics_(&metrics), twipsPerPixel_(twipsPerPixel) {}

void Canvas::SetDeviceSize(double widthTwips, double heightTwips) {
    deviceWidth_ = std::max(0.0, widthTwips);
    deviceHeight_ = std::max(0.0, heightTwips);
}

void Canvas::Scale(double x1, double y1, double x2, double y2) {
    // A scale without extent maps nothing; the surface keeps its mapping.
    if (x1 == x2 || y1 == y2) {
        return;
    }
    // From here on the extents are nonzero, which TextWidth and TextHeight need for their
    // division. They may be negative: Scale(0, 100, 100, 0) gives a height of -100, with y growing
    // upwards.
    userScale_ = true;
    scaleLeft_ = x1;
    scaleTop_ = y1;
    scaleWidth_ = x2 - x1;
    scaleHeight_ = y2 - y1;
}

double Canvas::ScaleWidth() const {
    return userScale_ ? scaleWidth_ : deviceWidth_;
}
double Canvas::ScaleHeight() const {
    return userScale_ ? scaleHeight_ : deviceHeight_;
}

void Canvas::SetScaleLeft(double value) {
    // The width is kept, so the right edge moves along: setting 10 on a scale 100 wide maps 10 to
    // 110. All four setters go through Scale and so turn a fresh canvas into a user scale. On a
    // surface of 3000 by 1500 twips, SetScaleWidth(100) also fixes the height at 1500 units, even
    // if the surface is resized later.
    Scale(value, scaleTop_, value + ScaleWidth(), scaleTop_ + ScaleHeight());
}

void Canvas::SetScaleTop(double value) {
    Scale(scaleLeft_, value, scaleLeft_ + ScaleWidth(), value + ScaleHeight());
}

void Canvas::SetScaleWidth(double value) {
    Scale(scaleLeft_, scaleTop_, scaleLeft_ + value, scaleTop_ + ScaleHeight());
}

void Canvas::SetScaleHeight(double value) {
    Scale(scaleLeft_, scaleTop_, scaleLeft_ + ScaleWidth(), scaleTop_ + value);
}

Canvas::SavedScale Canvas::SaveScale() const {
    return {userScale_, scaleLeft_, scaleTop_, scaleWidth_, scaleHeight_};
}

void Canvas::RestoreScale(const SavedScale& saved) {
    // Fields are set directly because Scale would switch the user scale on and so could not bring
    // back the twips of a fresh canvas.
    userScale_ = saved.user;
    scaleLeft_ = saved.left;
    scaleTop_ = saved.top;
    scaleWidth_ = saved.width;
    scaleHeight_ = saved.height;
}

ScaleMapping Canvas::Mapping() const {
    if (!userScale_) {
        return ScaleMapping();
    }
    return ScaleMapping(scaleLeft_, scaleTop_, scaleWidth_, scaleHeight_, deviceWidth_,
                        deviceHeight_);
}

double Canvas::DeviceX(double x) const {
    return Mapping().TwipsX(x);
}

double Canvas::DeviceY(double y) const {
    return Mapping().TwipsY(y);
}

double Canvas::UserX(double deviceX) const {
    return Mapping().UnitsX(deviceX);
}

double Canvas::UserY(double deviceY) const {
    return Mapping().UnitsY(deviceY);
}

void Canvas::Cls() {
    items_.clear();
    ++drawingVersion_;
    currentX_ = 0;
    currentY_ = 0;
}

void Canvas::PaintImage(std::shared_ptr<const PixelImage> image, double x, double y) {
    items_.push_back(DrawnImage{DeviceX(x), DeviceY(y), std::move(image)});
    ++drawingVersion_;
}

void Canvas::ReplaceItems(std::vector<DrawItem> items) {
    items_ = std::move(items);
    ++drawingVersion_;
}

void Canvas::SetBackColor(Color color) {
    backColor_ = color;
    // Old items would otherwise still cover the new background. The current point and the scale
    // stay as they are, unlike Cls, which moves the point.
    items_.clear();
    ++drawingVersion_;
}

void Canvas::Line(double x1, double y1, double x2, double y2, std::optional<Color> color,
                  LineShape shape) {
    AddLineOrBox(x1, y1, x2, y2, color, shape);
}

void Canvas::LineStep(double x1, double y1, double dx, double dy, std::optional<Color> color,
                      LineShape shape) {
    AddLineOrBox(x1, y1, x1 + dx, y1 + dy, color, shape);
}

void Canvas::LineTo(double x2, double y2, std::optional<Color> color, LineShape shape) {
    AddLineOrBox(currentX_, currentY_, x2, y2, color, shape);
}

void Canvas::AddLineOrBox(double x1, double y1, double x2, double y2, std::optional<Color> color,
                          LineShape shape) {
    const Color pen = color.value_or(foreColor_);
    const double dx1 = DeviceX(x1);
    const double dy1 = DeviceY(y1);
    const double dx2 = DeviceX(x2);
    const double dy2 = DeviceY(y2);
    // Corners may come in either order, and a negative scale can swap them as well, so a box is
    // sorted after conversion to keep left <= right and top <= bottom. A line keeps its direction.
    if (shape == LineShape::Line) {
        items_.push_back(DrawnLine{dx1, dy1, dx2, dy2, pen, drawWidth_, drawStyle_});
    } else {
        const bool filled = shape == LineShape::FilledBox;
        items_.push_back(DrawnBox{std::min(dx1, dx2), std::min(dy1, dy2), std::max(dx1, dx2),
                                  std::max(dy1, dy2), pen, drawWidth_, drawStyle_,
                                  filled ? FillStyle::Solid : fillStyle_,
                                  filled ? pen : fillColor_});
    }
    ++drawingVersion_;
    // Kept in user units and unsorted, so a following LineTo starts at the end the caller gave.
    currentX_ = x2;
    currentY_ = y2;
}

void Canvas::Print(std::string_view text) {
    items_.push_back(
        DrawnText{DeviceX(currentX_), DeviceY(currentY_), std::string(text), font_, foreColor_});
    ++drawingVersion_;
    const double lineStep = TextHeight(text);
    currentX_ = scaleLeft_;
    // With a negative height y grows upwards, so moving down the surface means subtracting.
    // TextHeight counts at least one line, which is why an empty text still moves down.
    currentY_ += ScaleHeight() < 0 ? -lineStep : lineStep;
}

void Canvas::PrintOnLine(std::string_view text) {
    items_.push_back(
        DrawnText{DeviceX(currentX_), DeviceY(currentY_), std::string(text), font_, foreColor_});
    ++drawingVersion_;
    const double width = TextWidth(text);
    // Moves right on the surface even when the scale runs from right to left. For a text with line
    // breaks the step is the width of its widest line.
    currentX_ += ScaleWidth() < 0 ? -width : width;
}

double Canvas::TextWidth(std::string_view text) const {
    double widest = 0;
    for (std::string_view line : SplitTextLines(text)) {
        widest = std::max(widest, metrics_->TextWidth(font_, line));
    }
    // Twips per user unit, without sign so that a reversed scale still gives a positive width.
    // With 3000 twips over 100 units the factor is 30, and a text 600 twips wide measures 20
    // units. A surface without width gives factor 0, and the result is 0 instead of a division by
    // zero.
    const double factor = userScale_ ? std::abs(deviceWidth_ / scaleWidth_) : 1.0;
    return factor > 0 ? widest / factor : 0;
}

double Canvas::TextHeight(std::string_view text) const {
    const double height =
        metrics_->LineHeight(font_) * static_cast<double>(SplitTextLines(text).size());
    const double factor = userScale_ ? std::abs(deviceHeight_ / scaleHeight_) : 1.0;
    return factor > 0 ? height / factor : 0;
}

Color Canvas::Point(double x, double y) const {
    return PointAtDevice(DeviceX(x), DeviceY(y));
}

Color Canvas::PointAtDevice(double px, double py) const {
    // The right and bottom edges are outside: a surface 3000 twips wide at 15 twips per pixel has
    // columns 0 to 199.
    if (px < 0 || py < 0 || px >= deviceWidth_ || py >= deviceHeight_) {
        return -1;
    }
    // Later items lie on top, so the first hit from the back of the list is the visible one.
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        if (const std::optional<Color> color = ItemColorAt(*item, px, py)) {
            return *color;
        }
    }
    return backColor_;
}

std::vector<Color> Canvas::PixelsAt(int width, int height) const {
    if (width < 1 || height < 1) {
        return {};
    }
    const auto columns = static_cast<size_t>(width);
    std::vector<Color> pixels(columns * static_cast<size_t>(height));
    const double step = twipsPerPixel_;
    // Sampling happens at pixel centres: at 15 twips per pixel, index 0 lies at 7.5 and index 1 at
    // 22.5.
    const auto centre = [step](int index) { return (index + 0.5) * step; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool onSurface = centre(x) < deviceWidth_ && centre(y) < deviceHeight_;
            pixels[static_cast<size_t>(y) * columns + static_cast<size_t>(x)] =
                onSurface ? backColor_ : -1;
        }
    }
    // Each item paints the pixels it covers over those of the items before it, so every pixel
    // ends with the colour of the topmost item there, as PointAtDevice finds it.
    const auto firstIndex = [step](double from, int count) {
        // The index is rounded outwards and may take in a pixel too many, which ItemColorAt then
        // rejects. At 15 twips per pixel an edge at 30 gives 1.5, so firstIndex starts at 1 and
        // lastIndex ends at 2. Clamping comes before the cast, so far-off positions still fit an
        // int.
        return static_cast<int>(std::clamp(std::floor(from / step - 0.5), 0.0, count - 1.0));
    };
    const auto lastIndex = [step](double to, int count) {
        return static_cast<int>(std::clamp(std::ceil(to / step - 0.5), 0.0, count - 1.0));
    };
    for (const DrawItem& item : items_) {
        const std::optional<DeviceBounds> bounds = ItemBounds(item);
        // Written as a negation so that bounds that are not numbers fail it too; they could not be
        // cast to an index.
        if (!bounds || !(bounds->left <= bounds->right && bounds->top <= bounds->bottom)) {
            continue;
        }
        const int top = firstIndex(bounds->top, height);
        const int bottom = lastIndex(bounds->bottom, height);
        const int left = firstIndex(bounds->left, width);
        const int right = lastIndex(bounds->right, width);
        for (int y = top; y <= bottom; ++y) {
            const double py = centre(y);
            // Rows and columns past the surface keep their -1; centres only grow, so the loop can
            // stop here.
            if (py >= deviceHeight_) {
                break;
            }
            for (int x = left; x <= right; ++x) {
                const double px = centre(x);
                if (px >= deviceWidth_) {
                    break;
                }
                if (const std::optional<Color> color = ItemColorAt(item, px, py)) {
                    pixels[static_cast<size_t>(y) * columns + static_cast<size_t>(x)] = *color;
                }
            }
        }
    }
    return pixels;
}

std::optional<Color> Canvas::ItemColorAt(const DrawItem& item, double px, double py) const {
    if (const auto* line = std::get_if<DrawnLine>(&item)) {
        // The pen is centred on the line, half its width to each side: one pixel at 15 twips
        // reaches 7.5 twips.
        const double half = line->penWidth * twipsPerPixel_ / 2;
        if (DistanceToSegment(px, py, line->x1, line->y1, line->x2, line->y2) <= half) {
            return line->color;
        }
    } else if (const auto* box = std::get_if<DrawnBox>(&item)) {
        const double half = box->penWidth * twipsPerPixel_ / 2;
        const bool inside =
            px >= box->left && px <= box->right && py >= box->top && py <= box->bottom;
        const bool nearX = px >= box->left - half && px <= box->right + half;
        const bool nearY = py >= box->top - half && py <= box->bottom + half;
        // The outline straddles the box edge, and nearX and nearY limit each side to the length of
        // the box plus half a pen, which fills the corners. It is tested before the fill, as the
        // outline lies over it.
        const bool onEdge =
            (nearY && (std::abs(px - box->left) <= half || std::abs(px - box->right) <= half)) ||
            (nearX && (std::abs(py - box->top) <= half || std::abs(py - box->bottom) <= half));
        if (onEdge) {
            return box->outline;
        }
        // Any other fill falls through to no colour, so items below show inside the box.
        if (inside && box->fill == FillStyle::Solid) {
            return box->fillColor;
        }
    } else if (const auto* picture = std::get_if<DrawnImage>(&item)) {
        const PixelImage& image = *picture->image;
        // Rounded down before the range check: a plain cast would turn -0.5 into 0 and show the
        // image one pixel too far left.
        const double x = std::floor((px - picture->x) / twipsPerPixel_);
        const double y = std::floor((py - picture->y) / twipsPerPixel_);
        if (x >= 0 && y >= 0 && x < image.width && y < image.height) {
            return image.At(static_cast<int>(x), static_cast<int>(y));
        }
    }
    return std::nullopt;
}

// Must enclose every point for which ItemColorAt gives a colour, since PixelsAt tests no pixels
// outside. A new readable item kind or a wider outline needs a change in both.
std::optional<Canvas::DeviceBounds> Canvas::ItemBounds(const DrawItem& item) const {
    if (const auto* line = std::get_if<DrawnLine>(&item)) {
        const double half = line->penWidth * twipsPerPixel_ / 2;
        return DeviceBounds{
            std::min(line->x1, line->x2) - half, std::min(line->y1, line->y2) - half,
            std::max(line->x1, line->x2) + half, std::max(line->y1, line->y2) + half};
    }
    if (const auto* box = std::get_if<DrawnBox>(&item)) {
        const double half = box->penWidth * twipsPerPixel_ / 2;
        return DeviceBounds{box->left - half, box->top - half, box->right + half,
                            box->bottom + half};
    }
    if (const auto* picture = std::get_if<DrawnImage>(&item)) {
        return DeviceBounds{picture->x, picture->y,
                            picture->x + picture->image->width * twipsPerPixel_,
                            picture->y + picture->image->height * twipsPerPixel_};
    }
    return std::nullopt;  // texts are not read back
}

void Canvas::SetFont(const Font& font) {
    // The old size is saved because the assignment overwrites it; a font with size 0 or less takes
    // over the rest but keeps this size.
    const double size = font_.size;
    font_ = font;
    if (font_.size <= 0) {
        font_.size = size;
    }
}

void Canvas::SetFontSize(double points) {
    if (points > 0) {
        font_.size = points;
    }
}

void Canvas::SetDrawWidth(int pixels) {
    drawWidth_ = std::max(1, pixels);
}

std::vector<DrawItem> Canvas::TakeItems() {
    std::vector<DrawItem> items;
    // Swapping with an empty list hands the items over without copying and leaves items_ empty.
    items.swap(items_);
    ++drawingVersion_;
    return items;
}

}  // namespace kv
