#pragma once
// The font a page picture takes for the print dialogs' size text.

#include <cstdint>
#include <string_view>

namespace kv {

struct PictureFont {
    const char* name;
    int16_t size;
};
// "6" gives "Small Fonts" at 6 points, "10" Arial at 10, any other text Arial at 8; compared
// as it stands, blanks and all.
PictureFont PictureFontFor(std::string_view sizeText);

}  // namespace kv
