#pragma once
// Fonts: the names the windows ask for, mapped to the installed fonts in one table, and text
// measures from the real fonts.

#include <QFont>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_metrics.h"

namespace kv {

// The Qt font for a font of the windows (a name the table does not know goes to the font
// system as it is).
QFont ToQFont(const Font& font);

// The names of the table, which every window may ask for, then the installed families.
std::vector<std::string> InstalledFontNames();

// Measures with the real fonts at the screen's resolution.
class QtTextMetrics : public TextMetrics {
  public:
    explicit QtTextMetrics(double twipsPerPixel) : twipsPerPixel_(twipsPerPixel) {}
    double TextWidth(const Font& font, std::string_view text) const override;
    double LineHeight(const Font& font) const override;

  private:
    double twipsPerPixel_;
};

}  // namespace kv
