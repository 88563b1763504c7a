#pragma once
// Painting a drawing surface's display list with Qt: on a picture box, a printed page or the
// image of a saved picture. Lines and boxes are drawn without smoothing, as the window system
// draws them.

#include <QImage>
#include <QPainter>
#include <vector>

#include "platform/canvas.h"
#include "platform/text_metrics.h"

namespace kv {

inline constexpr double kTwipsPerInch = 1440.0;

// Items in twips from the painter's origin; the painter's device gives the twips a pixel.
// Pen widths count pixels of the surface, twipsPerSurfacePixel twips each.
void PaintDrawing(QPainter& painter, const std::vector<DrawItem>& items,
                  double twipsPerSurfacePixel, const TextMetrics& metrics);

// The surface's picture: its background and drawing, one image pixel for each pixel of the
// surface. A null image for a surface without pixels.
QImage RenderCanvas(const Canvas& canvas, const TextMetrics& metrics);

}  // namespace kv
