#pragma once
// A drawing surface: picture boxes, page pictures and the printer's pages.
//
// What is drawn is kept as a display list in device units, twips from the surface's top-left
// corner, so drawing persists until Cls (or a new BackColor) and the window backend only
// paints the list. Point reads a colour back from the same list, so tests and the program
// always agree on it.
//
// Coordinates passed in and read back are user units. A fresh canvas counts in twips from
// (0, 0); Scale(x1, y1, x2, y2) maps the top-left corner to (x1, y1) and the bottom-right
// corner to (x2, y2), and the mapping stays in user units when the surface is resized.
// Setting ScaleLeft/Top/Width/Height changes one part of that mapping.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/color.h"
#include "platform/scale_mapping.h"
#include "platform/text_metrics.h"

namespace kv {

enum class DrawStyle { Solid = 0, Dash = 1, Dot = 2 };
enum class FillStyle { Solid = 0, Transparent = 1, DiagonalCross = 7 };

// What a Line call draws: a line, a box outlined in the pen colour and filled by FillStyle
// and FillColor, or a box painted wholly in the pen colour.
enum class LineShape { Line, Box, FilledBox };

// Display-list items. Positions are twips; pen widths are the DrawWidth in pixels of the
// surface (TwipsPerPixel twips each).
struct DrawnLine {
    double x1, y1, x2, y2;
    Color color;
    int penWidth;
    DrawStyle style;
    friend bool operator==(const DrawnLine&, const DrawnLine&) = default;
};

struct DrawnBox {
    double left, top, right, bottom;  // left <= right, top <= bottom
    Color outline;
    int penWidth;
    DrawStyle style;
    FillStyle fill;   // Solid for a box painted wholly in one colour
    Color fillColor;  // the outline colour for such a box
    friend bool operator==(const DrawnBox&, const DrawnBox&) = default;
};

struct DrawnText {
    double x, y;  // top-left corner
    std::string text;
    Font font;
    Color color;
    friend bool operator==(const DrawnText&, const DrawnText&) = default;
};

// An image of whole pixels, row by row from the top.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
    // The pixel at (x, y) of the image.
    Color At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    friend bool operator==(const PixelImage&, const PixelImage&) = default;
};

// An image shown pixel for pixel of the surface from its top-left corner. Shared, as a loaded
// page is large and drawings are copied.
struct DrawnImage {
    double x, y;  // top-left corner
    std::shared_ptr<const PixelImage> image;
    friend bool operator==(const DrawnImage& a, const DrawnImage& b) {
        return a.x == b.x && a.y == b.y && *a.image == *b.image;
    }
};

using DrawItem = std::variant<DrawnLine, DrawnBox, DrawnText, DrawnImage>;

class Canvas {
  public:
    explicit Canvas(const TextMetrics& metrics, double twipsPerPixel = 15);
    virtual ~Canvas() = default;

    // The drawing area in twips; the owner (a picture box, the printer) sets it.
    void SetDeviceSize(double widthTwips, double heightTwips);
    double DeviceWidth() const { return deviceWidth_; }
    double DeviceHeight() const { return deviceHeight_; }
    double TwipsPerPixel() const { return twipsPerPixel_; }

    const std::vector<DrawItem>& Items() const { return items_; }
    // Grows with every change of what is drawn, so a window can tell when to paint again.
    uint64_t DrawingVersion() const { return drawingVersion_; }

    // User scale.
    void Scale(double x1, double y1, double x2, double y2);
    double ScaleLeft() const { return scaleLeft_; }
    double ScaleTop() const { return scaleTop_; }
    double ScaleWidth() const;
    double ScaleHeight() const;
    void SetScaleLeft(double value);
    void SetScaleTop(double value);
    void SetScaleWidth(double value);
    void SetScaleHeight(double value);
    // The user scale over the surface as it is now.
    ScaleMapping Mapping() const;
    // The scale as it stands (the twips of a fresh canvas included), for a job that sets its
    // own and puts the caller's back.
    struct SavedScale {
        bool user;
        double left, top, width, height;
    };
    SavedScale SaveScale() const;
    void RestoreScale(const SavedScale& saved);

    // Empties the surface and puts the current point at (0, 0).
    void Cls();

    // A line (or box) from (x1, y1) to (x2, y2); without a colour in ForeColor. The current
    // point moves to the end.
    void Line(double x1, double y1, double x2, double y2, std::optional<Color> color = {},
              LineShape shape = LineShape::Line);
    // The end given relative to the start ("Step"): a box from a corner, a width and a height.
    void LineStep(double x1, double y1, double dx, double dy, std::optional<Color> color = {},
                  LineShape shape = LineShape::Line);
    // From the current point to (x2, y2).
    void LineTo(double x2, double y2, std::optional<Color> color = {},
                LineShape shape = LineShape::Line);

    // The image with its top-left corner at (x, y), one of its pixels a pixel of the surface.
    void PaintImage(std::shared_ptr<const PixelImage> image, double x, double y);

    // Text with its top-left corner at the current point, in the current font and ForeColor.
    // Print then moves to the start of the next line (CurrentX back to ScaleLeft, CurrentY one
    // line down); an empty text only moves down. PrintOnLine keeps the line and moves
    // CurrentX past the text.
    void Print(std::string_view text);
    void PrintOnLine(std::string_view text);

    // In user units, in the current font.
    double TextWidth(std::string_view text) const;
    double TextHeight(std::string_view text) const;

    // The colour at a point: the topmost line, box outline, solid box fill or image pixel
    // there, else BackColor; -1 outside the surface. Texts, dash gaps and hatching are not read
    // back.
    Color Point(double x, double y) const;
    // The same at a point given in twips from the surface's top-left corner.
    Color PointAtDevice(double deviceX, double deviceY) const;
    // PointAtDevice at the centres of width × height pixels of the surface, row by row from the
    // top; found item by item, far faster than point by point.
    std::vector<Color> PixelsAt(int width, int height) const;

    // The user position of a point given in twips from the surface's top-left corner (where
    // the mouse is, say).
    double UserX(double deviceX) const;
    double UserY(double deviceY) const;

    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void SetCurrentX(double value) { currentX_ = value; }
    void SetCurrentY(double value) { currentY_ = value; }

    const Font& GetFont() const { return font_; }
    void SetFont(const Font& font);
    const std::string& FontName() const { return font_.name; }
    double FontSize() const { return font_.size; }
    bool FontBold() const { return font_.bold; }
    bool FontItalic() const { return font_.italic; }
    void SetFontName(std::string_view name) { font_.name = name; }
    // A size of 0 or less is ignored: the font keeps its size.
    void SetFontSize(double points);
    void SetFontBold(bool bold) { font_.bold = bold; }
    void SetFontItalic(bool italic) { font_.italic = italic; }

    // Pixels of the surface; a width below 1 counts as 1.
    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int pixels);
    DrawStyle GetDrawStyle() const { return drawStyle_; }
    void SetDrawStyle(DrawStyle style) { drawStyle_ = style; }
    FillStyle GetFillStyle() const { return fillStyle_; }
    void SetFillStyle(FillStyle style) { fillStyle_ = style; }
    Color FillColor() const { return fillColor_; }
    void SetFillColor(Color color) { fillColor_ = color; }
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color color) { foreColor_ = color; }
    Color BackColor() const { return backColor_; }
    // Clears the surface to the new colour.
    void SetBackColor(Color color);

  protected:
    // Replaces what is drawn.
    void ReplaceItems(std::vector<DrawItem> items);
    // Hands over what is drawn and leaves the surface empty (the printer's pages).
    std::vector<DrawItem> TakeItems();
    void SetTwipsPerPixel(double twips) { twipsPerPixel_ = twips; }

  private:
    struct DeviceBounds {
        double left, top, right, bottom;
    };
    // The colour the item shows at a device point, if it covers the point.
    std::optional<Color> ItemColorAt(const DrawItem& item, double px, double py) const;
    // Where the item may show anything; nothing for an item that is not read back.
    std::optional<DeviceBounds> ItemBounds(const DrawItem& item) const;

    double DeviceX(double x) const;
    double DeviceY(double y) const;
    void AddLineOrBox(double x1, double y1, double x2, double y2, std::optional<Color> color,
                      LineShape shape);

    const TextMetrics* metrics_;
    double twipsPerPixel_;
    double deviceWidth_ = 0;
    double deviceHeight_ = 0;
    bool userScale_ = false;
    double scaleLeft_ = 0;
    double scaleTop_ = 0;
    double scaleWidth_ = 0;   // only while userScale_
    double scaleHeight_ = 0;  // only while userScale_
    double currentX_ = 0;
    double currentY_ = 0;
    Font font_;
    int drawWidth_ = 1;
    DrawStyle drawStyle_ = DrawStyle::Solid;
    FillStyle fillStyle_ = FillStyle::Transparent;
    Color fillColor_ = 0;
    Color foreColor_ = 0;
    Color backColor_ = Rgb(255, 255, 255);
    std::vector<DrawItem> items_;
    uint64_t drawingVersion_ = 0;
};

}  // namespace kv
