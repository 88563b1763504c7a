#pragma once
// The check and commit of the twelve shift boxes of the calendar window (standard workday
// 0..5, this workday 6..11; starts then ends of shifts 1..3) into the schedule copies.

#include <array>
#include <optional>
#include <string>

namespace kv {

using ShiftBoxTexts = std::array<std::string, 12>;

// Reads the boxes into the working copy and commits it when they hold a valid schedule: a
// shift whose start was just filled gets an end one quarter-hour later; a shift whose start or
// end was just emptied is removed and committed without the order checks. A refusal puts the
// committed copy back into the working copy and gives the message to show (title "Error").
// Either way the boxes are to show the working copy afterwards.
std::optional<std::string> CommitShiftBoxes(const ShiftBoxTexts& boxes);

}  // namespace kv
