#pragma once
// The percent complete box Combo2 of the task field bar: a chosen entry or a typed number
// becomes the current task's percent complete. The timeline window's percent box keeps what it
// shows by the same rule.

#include <cstdint>
#include <optional>
#include <string_view>

namespace kv {

class ComboBox;

// A typed percent: the whole text (blanks around it aside) read as a number, rounded half to
// even and kept within 0 to 100; an empty text is 0. Nothing for a text that is no number.
std::optional<int16_t> PercentFromTypedText(std::string_view text);
// What a percent box says to a text that is no number, which it does not store, and what it adds
// when that keeps a save from being made.
inline constexpr std::string_view kNoPercentMessage =
    "Percent Complete must be a number from 0 to 100.";
inline constexpr std::string_view kProjectNotSaved = "\r\n\r\nThe project was not saved.";

// The task's stored percent complete; 0 for no task.
int16_t StoredPercent(int16_t task);
// The percent shown in the box, the caret after it.
void ShowPercentWithCaretAtEnd(ComboBox& box, int16_t percent);
// The box, enabled, shows another percent than the task's stored one: the user typed it.
bool PercentBoxHoldsAnEdit(const ComboBox& box, int16_t task);
// The percent the box's text gives for the task. A text that is no number is refused with the
// word (and what the refusal kept from being done), after the task's stored percent is shown
// again, so no other way out refuses it twice.
std::optional<int16_t> TypedPercentOrRefusal(ComboBox& box, int16_t task,
                                             std::string_view undone = {});

// Click: the chosen entry becomes the percent.
void ChoosePercent();
// KeyUp: Enter stores the typed percent or refuses it; any other key leaves the text for later.
void CommitTypedPercent(int keyCode);
// GotFocus: the caret goes after the number, blanks round it aside, with nothing selected; the
// box stores only into the task it took the focus for.
void EnterPercentBox();
// LostFocus, and a command or another window reached while the box has the focus: the percent
// typed and not yet stored is stored into the task the box took the focus for, while that task
// is still current, or refused with a word (and what the refusal keeps from being done). The
// keyboard stays where the user put it. Nothing while another change runs. False when refused.
bool StorePercentBoxEdit(std::string_view undone = {});

}  // namespace kv
