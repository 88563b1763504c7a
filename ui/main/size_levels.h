#pragma once
// The display size level of the main window: the band its height falls in. In increasing
// size the levels run 1, 2, 5, 3, 6, 7, 4. A height exactly on a band limit takes the
// smaller band, as the lowest limit does.

#include <cstdint>

namespace kv {

// The level of a maximized window, from the screen's height in twips.
int16_t SizeLevelOfScreenHeight(double screenHeight);
// The level of a window in the normal state, from its own outer height in twips.
int16_t SizeLevelOfWindowHeight(double windowHeight);

// The normal-state minimum of the main window, in twips.
inline constexpr int kMainWindowMinimumWidth = 9600;
inline constexpr int kMainWindowMinimumHeight = 7200;

}  // namespace kv
