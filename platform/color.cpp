/*
 * Turns colour numbers into RGB values through two constant tables, one for palette indexes and
 * one for the window system's own colours. Neither function keeps state.
 */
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
    // The second modulo brings a negative index into the table: -1 % 16 is -1, plus 16 is 15,
    // white; 17 gives 1.
    return kPalette[static_cast<size_t>(((index % 16) + 16) % 16)];
}

Color DrawnRgb(Color color) {
    const auto bits = static_cast<uint32_t>(color);
    if ((bits & 0x80000000u) == 0) {
        return color;
    }
    static constexpr std::array<Color, 25> kScheme{
        Rgb(192, 192, 192), Rgb(0, 128, 128),   Rgb(0, 0, 128),     Rgb(128, 128, 128),
        Rgb(192, 192, 192), Rgb(255, 255, 255), Rgb(0, 0, 0),       Rgb(0, 0, 0),
        Rgb(0, 0, 0),       Rgb(255, 255, 255), Rgb(192, 192, 192), Rgb(192, 192, 192),
        Rgb(128, 128, 128), Rgb(0, 0, 128),     Rgb(255, 255, 255), Rgb(192, 192, 192),
        Rgb(128, 128, 128), Rgb(128, 128, 128), Rgb(0, 0, 0),       Rgb(192, 192, 192),
        Rgb(255, 255, 255), Rgb(0, 0, 0),       Rgb(223, 223, 223), Rgb(0, 0, 0),
        Rgb(255, 255, 225)};
    // The low 24 bits pick the entry, so 0x80000005 reads entry 5, white. The size test keeps
    // larger numbers from reading past the table.
    const uint32_t index = bits & 0xFFFFFFu;
    return index < kScheme.size() ? kScheme[index] : Rgb(0, 0, 0);
}

}  // namespace kv
