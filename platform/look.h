#pragma once
// Font and colours of a window or a control that shows text.

#include <string>
#include <string_view>

#include "platform/color.h"
#include "platform/text_metrics.h"

namespace kv {

// The window system's own colours: the high bit set and the index of the system colour.
constexpr Color SystemColor(int index) {
    return static_cast<Color>(0x80000000u | static_cast<unsigned>(index));
}
inline constexpr Color kButtonFace = SystemColor(15);
inline constexpr Color kButtonText = SystemColor(18);
inline constexpr Color kWindowBackground = SystemColor(5);
inline constexpr Color kWindowText = SystemColor(8);

// The border of a window or a label (which has only the first two).
enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3 };

struct Style {
    Font font;
    Color foreColor = kButtonText;
    Color backColor = kButtonFace;
};

class Styled {
  public:
    Styled() = default;
    Styled(Color foreColor, Color backColor) : style_{Font{}, foreColor, backColor} {}
    virtual ~Styled() = default;

    const Font& GetFont() const { return style_.font; }
    void SetFont(const Font& font);
    const std::string& FontName() const { return style_.font.name; }
    double FontSize() const { return style_.font.size; }
    bool FontBold() const { return style_.font.bold; }
    bool FontItalic() const { return style_.font.italic; }
    void SetFontName(std::string_view name);
    // A size of 0 or less is ignored.
    void SetFontSize(double points);
    void SetFontBold(bool bold);
    void SetFontItalic(bool italic);

    Color ForeColor() const { return style_.foreColor; }
    void SetForeColor(Color color);
    Color BackColor() const { return style_.backColor; }
    void SetBackColor(Color color);

    const Style& CurrentStyle() const { return style_; }

  protected:
    // Tells the owner's window backend.
    virtual void LookChanged() = 0;
    Style style_;
};

}  // namespace kv
