/*
 * Measures by arithmetic alone, counting bytes: ten bytes at 8 points are 800 twips wide, 880 in
 * bold.
 */
#include "platform/text_metrics.h"

namespace kv {

double FixedTextMetrics::TextWidth(const Font& font, std::string_view text) const {
    const double perPoint = font.bold ? 11.0 : 10.0;
    return static_cast<double>(text.size()) * font.size * perPoint;
}

double FixedTextMetrics::LineHeight(const Font& font) const {
    return font.size * 24.0;
}

}  // namespace kv
