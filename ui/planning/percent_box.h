#pragma once
// The percent complete box Combo2 of the task field bar: a chosen entry or a typed number
// becomes the current task's percent complete.

#include <cstdint>
#include <optional>
#include <string_view>

namespace kv {

// A typed percent: the whole text (blanks around it aside) read as a number, rounded half to
// even and kept within 0 to 100; an empty text is 0. Nothing for a text that is no number.
std::optional<int16_t> PercentFromTypedText(std::string_view text);
// What a percent box says to a text that is no number, which it does not store.
inline constexpr std::string_view kNoPercentMessage =
    "Percent Complete must be a number from 0 to 100.";

// Click: the chosen entry becomes the percent.
void ChoosePercent();
// KeyUp: Enter stores the typed percent; any other key leaves the text for later.
void CommitTypedPercent(int keyCode);
// GotFocus: the caret goes after the number, blanks round it aside, with nothing selected.
void EnterPercentBox();

}  // namespace kv
