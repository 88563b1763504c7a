#include "ui/main/size_levels.h"

#include <array>
#include <cstddef>

namespace kv {

namespace {

// The levels in increasing size; a height above limit i belongs to level i + 1 onwards.
constexpr std::array<int16_t, 7> kLevelsBySize{1, 2, 5, 3, 6, 7, 4};

int16_t LevelOfHeight(double height, const std::array<double, 6>& upperLimits) {
    for (std::size_t band = 0; band < upperLimits.size(); ++band) {
        if (height <= upperLimits[band]) {
            return kLevelsBySize[band];
        }
    }
    return kLevelsBySize.back();
}

}  // namespace

int16_t SizeLevelOfScreenHeight(double screenHeight) {
    return LevelOfHeight(screenHeight, {8800, 10100, 11100, 12500, 13750, 15000});
}

int16_t SizeLevelOfWindowHeight(double windowHeight) {
    return LevelOfHeight(windowHeight, {8500, 9800, 10800, 12200, 13450, 14700});
}

}  // namespace kv
