#pragma once
// Colours as the window system stores them: red + 256 * green + 65536 * blue.

#include <cstdint>

namespace kv {

using Color = int32_t;

constexpr Color Rgb(int red, int green, int blue) {
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

// The standard 16-colour palette, 0 black to 15 white; an index outside it counts modulo 16.
Color QBColor(int index);

// Entries of that palette by name.
namespace Palette {
inline constexpr int Black = 0;
inline constexpr int DarkBlue = 1;
inline constexpr int LightGrey = 7;
inline constexpr int DarkGrey = 8;
inline constexpr int Blue = 9;
inline constexpr int Green = 10;
inline constexpr int Red = 12;
inline constexpr int Yellow = 14;
inline constexpr int White = 15;
}  // namespace Palette

// A colour to draw with: the window system's own colours (the high bit set, see look.h) as the
// classic scheme shows them, black for one the scheme lacks; any other colour as it is.
Color DrawnRgb(Color color);

}  // namespace kv
