#pragma once
// Fonts and the one provider of text measures. Headless runs measure with fixed widths, so
// that layouts which cut or place text by its width give the same result on every machine;
// the program measures with the real fonts.

#include <string>
#include <string_view>

namespace kv {

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const Font&, const Font&) = default;
};

class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    // Both in twips (1/1440 inch).
    virtual double TextWidth(const Font& font, std::string_view text) const = 0;
    virtual double LineHeight(const Font& font) const = 0;
};

// Every character, blanks included, is half the font size wide (10 twips a point), a tenth
// wider in bold (11 twips a point); a line is 1.2 times the font size high (24 twips a point).
// The font's name does not matter.
class FixedTextMetrics : public TextMetrics {
  public:
    double TextWidth(const Font& font, std::string_view text) const override;
    double LineHeight(const Font& font) const override;
};

}  // namespace kv
