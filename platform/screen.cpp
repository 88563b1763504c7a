/*
 * Builds a screen of a given pixel size; pointer and fonts keep their defaults.
 */
#include "platform/screen.h"

namespace kv {

FixedScreen::FixedScreen(int widthPixels, int heightPixels, double twipsPerPixel)
    : widthPixels_(widthPixels), heightPixels_(heightPixels), twipsPerPixel_(twipsPerPixel) {}

}  // namespace kv
