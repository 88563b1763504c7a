#include "platform/qt/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>

#include "base/fixed_text.h"
#include "platform/qt/qt_text.h"

namespace kv {

namespace {

struct MappedFont {
    const char* name;  // as the windows ask for it
    const char* family;
    QFont::Stretch stretch;
};

constexpr MappedFont kFontTable[] = {
    {"MS Sans Serif", "DejaVu Sans", QFont::Unstretched},
    {"Arial", "DejaVu Sans", QFont::Unstretched},
    {"Courier", "DejaVu Sans Mono", QFont::Unstretched},
    {"Courier New", "DejaVu Sans Mono", QFont::Unstretched},
    {"Small Fonts", "DejaVu Sans", QFont::Condensed},
    {"Times New Roman", "DejaVu Serif", QFont::Unstretched},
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
    if (const MappedFont* mapped = FindMapped(font.name); mapped != nullptr) {
        result.setFamily(QString::fromLatin1(mapped->family));
        result.setStretch(mapped->stretch);
    } else {
        result.setFamily(ToQString(font.name));
    }
    result.setPointSizeF(font.size > 0 ? font.size : 8.25);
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
