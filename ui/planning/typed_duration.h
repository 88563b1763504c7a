#pragma once
// A duration the user typed in one of the windows' duration boxes.

#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// Reads the text as ParseDurationText does and gives its normalised text or "error"; when its
// unit letter switched the default time unit, saves the settings that keep the unit.
std::string ReadTypedDuration(std::string_view text, int16_t& days, int16_t& units,
                              int16_t defaultDaysFlag);

}  // namespace kv
