#include "platform/qt/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>

#include "base/fixed_text.h"
#include "platform/qt/qt_text.h"

namespace kv {

namespace {

// The windows' sizes were made for fonts with narrower letters than the installed ones, so a
// stand-in is narrowed and made smaller until the windows' texts fit their controls again
// (tests/program/qt/text_fits_qt_test.cpp walks them all).
struct MappedFont {
    const char* name;  // as the windows ask for it
    const char* family;
    // Percent of the normal width: Qt takes a narrower face of the family where one is
    // installed and narrows the letters itself where none is.
    int stretch;
    double sizeFactor;
};

constexpr MappedFont kFontTable[] = {
    {"MS Sans Serif", "DejaVu Sans", 85, 0.88},
    {"Arial", "DejaVu Sans", 85, 0.88},
    {"Courier", "DejaVu Sans Mono", QFont::Unstretched, 1},
    {"Courier New", "DejaVu Sans Mono", QFont::Unstretched, 1},
    {"Small Fonts", "DejaVu Sans", QFont::Condensed, 1},
    {"Times New Roman", "DejaVu Serif", 85, 0.88},
};

const MappedFont* FindMapped(std::string_view name) {
    const std::string wanted = ToLowerAscii(TrimBlanks(name));
    for (const MappedFont& mapped : kFontTable) {
        if (ToLowerAscii(mapped.name) == wanted) {
            return &mapped;
        }
    }
    return nullptr;
}

}  // namespace

QFont ToQFont(const Font& font) {
    QFont result;
    const double size = font.size > 0 ? font.size : 8.25;
    if (const MappedFont* mapped = FindMapped(font.name); mapped != nullptr) {
        result.setFamily(QString::fromLatin1(mapped->family));
        result.setStretch(mapped->stretch);
        result.setPointSizeF(size * mapped->sizeFactor);
    } else {
        result.setFamily(ToQString(font.name));
        result.setPointSizeF(size);
    }
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    return result;
}

std::vector<std::string> InstalledFontNames() {
    std::vector<std::string> names;
    for (const MappedFont& mapped : kFontTable) {
        names.emplace_back(mapped.name);
    }
    for (const QString& family : QFontDatabase::families()) {
        std::string name = FromQString(family);
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

double QtTextMetrics::TextWidth(const Font& font, std::string_view text) const {
    return QFontMetricsF(ToQFont(font)).horizontalAdvance(ToQString(text)) * twipsPerPixel_;
}

double QtTextMetrics::LineHeight(const Font& font) const {
    return QFontMetricsF(ToQFont(font)).lineSpacing() * twipsPerPixel_;
}

}  // namespace kv
