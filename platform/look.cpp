/*
 * Changes the font and colours in style_ and reports each change through LookChanged, after the
 * value is stored.
 */
#include "platform/look.h"

namespace kv {

void Styled::SetFont(const Font& font) {
    // A size of 0 or less keeps the present one while the other font properties are taken: size 0
    // in bold over 12 points gives 12 points bold.
    if (font.size <= 0) {
        Font kept = font;
        kept.size = style_.font.size;
        style_.font = kept;
    } else {
        style_.font = font;
    }
    LookChanged();
}

void Styled::SetFontName(std::string_view name) {
    style_.font.name = name;
    LookChanged();
}

void Styled::SetFontSize(double points) {
    if (points <= 0) {
        return;
    }
    style_.font.size = points;
    LookChanged();
}

void Styled::SetFontBold(bool bold) {
    style_.font.bold = bold;
    LookChanged();
}

void Styled::SetFontItalic(bool italic) {
    style_.font.italic = italic;
    LookChanged();
}

void Styled::SetForeColor(Color color) {
    style_.foreColor = color;
    LookChanged();
}

void Styled::SetBackColor(Color color) {
    style_.backColor = color;
    LookChanged();
}

}  // namespace kv
