#include "platform/color.h"

#include <array>
#include <cstddef>

namespace kv {

Color QBColor(int index) {
    static constexpr std::array<Color, 16> kPalette{
        Rgb(0, 0, 0),       Rgb(0, 0, 128),   Rgb(0, 128, 0),   Rgb(0, 128, 128),
        Rgb(128, 0, 0),     Rgb(128, 0, 128), Rgb(128, 128, 0), Rgb(192, 192, 192),
        Rgb(128, 128, 128), Rgb(0, 0, 255),   Rgb(0, 255, 0),   Rgb(0, 255, 255),
        Rgb(255, 0, 0),     Rgb(255, 0, 255), Rgb(255, 255, 0), Rgb(255, 255, 255)};
    return kPalette[static_cast<size_t>(((index % 16) + 16) % 16)];
}

}  // namespace kv
