/*
 * Draws a display list measured in twips through a QPainter, whatever the resolution of the device
 * behind it. PaintDrawing hands the items in list order to one visitor, so later items cover
 * earlier ones, and the visitor takes its scale from the painter's device. RenderCanvas uses the
 * same path for an image: it first gives the image the resolution at which one pixel of the
 * surface becomes one image pixel, then fills the background and paints.
 */
#include "platform/qt/canvas_painter.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QStringList>
#include <cmath>
#include <variant>

#include "platform/picture_file.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_colors.h"
#include "platform/qt/qt_text.h"

namespace kv {

namespace {

constexpr double kMetresPerInch = 0.0254;

Qt::PenStyle PenStyleOf(DrawStyle style) {
    switch (style) {
        case DrawStyle::Dash:
            return Qt::DashLine;
        case DrawStyle::Dot:
            return Qt::DotLine;
        case DrawStyle::Solid:
            break;
    }
    return Qt::SolidLine;
}

QBrush BrushOf(FillStyle fill, Color color) {
    switch (fill) {
        case FillStyle::Solid:
            return QBrush(ToQColor(color));
        case FillStyle::DiagonalCross:
            return QBrush(ToQColor(color), Qt::DiagCrossPattern);
        case FillStyle::Transparent:
            break;
    }
    return Qt::NoBrush;
}

// The visitor std::visit calls in PaintDrawing. It needs an overload for each alternative of
// DrawItem, so a new kind of item does not compile until it is handled here.
class DrawingPainter {
  public:
    // A device of 96 dots an inch gives 96 / 1440 = 1/15 pixel a twip, one of 600 dots about
    // 0.417. The axes are kept apart because their resolutions may differ.
    DrawingPainter(QPainter& painter, double twipsPerSurfacePixel, const TextMetrics& metrics)
        : painter_(painter),
          xPixelsPerTwip_(painter.device()->logicalDpiX() / kTwipsPerInch),
          yPixelsPerTwip_(painter.device()->logicalDpiY() / kTwipsPerInch),
          twipsPerSurfacePixel_(twipsPerSurfacePixel),
          metrics_(metrics) {}

    void operator()(const DrawnLine& line) {
        painter_.setPen(PenOf(line.color, line.penWidth, line.style));
        painter_.drawLine(QPointF(X(line.x1), Y(line.y1)), QPointF(X(line.x2), Y(line.y2)));
    }

    void operator()(const DrawnBox& box) {
        const QRectF rect(QPointF(X(box.left), Y(box.top)), QPointF(X(box.right), Y(box.bottom)));
        painter_.setPen(PenOf(box.outline, box.penWidth, box.style));
        painter_.setBrush(BrushOf(box.fill, box.fillColor));
        painter_.drawRect(rect);
        painter_.setBrush(Qt::NoBrush);
    }

    void operator()(const DrawnText& text) {
        const QFont font = ToQFont(text.font);
        painter_.setFont(font);
        painter_.setPen(ToQColor(text.color));
        // The item's y is the top of the text, but drawText takes the baseline, hence the ascent.
        // Lines then advance by the height from TextMetrics, not by Qt's own line spacing.
        const double ascent = QFontMetricsF(font, painter_.device()).ascent();
        const double lineStep = metrics_.LineHeight(text.font) * yPixelsPerTwip_;
        const QStringList lines = LinesToQString(text.text).split(QLatin1Char('\n'));
        double y = Y(text.y) + ascent;
        for (const QString& line : lines) {
            painter_.drawText(QPointF(X(text.x), y), line);
            y += lineStep;
        }
    }

    void operator()(const DrawnImage& picture) {
        const PixelImage& pixels = *picture.image;
        QImage image(pixels.width, pixels.height, QImage::Format_RGB32);
        for (int y = 0; y < pixels.height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < pixels.width; ++x) {
                line[x] = ToQColor(pixels.At(x, y)).rgb();
            }
        }
        // Each image pixel covers one pixel of the surface: at 15 twips a side, 10 pixels make 150
        // twips, which is 10 pixels at 96 dots an inch and 62.5 at 600.
        const double side = twipsPerSurfacePixel_;
        painter_.drawImage(
            QRectF(X(picture.x), Y(picture.y), X(pixels.width * side), Y(pixels.height * side)),
            image);
    }

  private:
    double X(double twips) const { return twips * xPixelsPerTwip_; }
    double Y(double twips) const { return twips * yPixelsPerTwip_; }

    QPen PenOf(Color color, int width, DrawStyle style) const {
        // Converts surface pixels to device pixels: width 1 at 15 twips is 6.25 pixels at 600 dots
        // an inch, rounded to 6. The lower limit of 1 keeps thin lines visible on coarse devices.
        const double pixels = std::max(1.0, width * twipsPerSurfacePixel_ * xPixelsPerTwip_);
        QPen pen(ToQColor(color), std::round(pixels), PenStyleOf(style), Qt::FlatCap,
                 Qt::MiterJoin);
        return pen;
    }

    QPainter& painter_;
    double xPixelsPerTwip_;
    double yPixelsPerTwip_;
    double twipsPerSurfacePixel_;
    const TextMetrics& metrics_;
};

}  // namespace

void PaintDrawing(QPainter& painter, const std::vector<DrawItem>& items,
                  double twipsPerSurfacePixel, const TextMetrics& metrics) {
    // Saved and restored so that the pens, fonts and brushes set by the items do not leak to the
    // caller, whose translation, clip and opacity still apply to the drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawingPainter draw(painter, twipsPerSurfacePixel, metrics);
    for (const DrawItem& item : items) {
        std::visit(draw, item);
    }
    painter.restore();
}

QImage RenderCanvas(const Canvas& canvas, const TextMetrics& metrics) {
    Result<PixelSize> size = PicturePixelSize(canvas);
    if (!size) {
        return {};
    }
    QImage image(size->width, size->height, QImage::Format_RGB32);
    // Points of the fonts become the same pixels as on the screen the surface belongs to.
    const int dotsPerMetre =
        static_cast<int>(std::lround(kTwipsPerInch / canvas.TwipsPerPixel() / kMetresPerInch));
    // At 15 twips a pixel this is 96 dots an inch, or 3780 a metre. It must be set before
    // painting, because the visitor reads the scale from the image.
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // A new QImage has undefined contents, so each pixel needs a colour before the items are
    // drawn.
    image.fill(ToQColor(canvas.BackColor()));
    QPainter painter(&image);
    PaintDrawing(painter, canvas.Items(), canvas.TwipsPerPixel(), metrics);
    return image;
}

}  // namespace kv
