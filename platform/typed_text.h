#pragma once
// Every text the program keeps is Windows-1252, so a letter the user types or pastes that
// Windows-1252 lacks is refused where it enters, with a beep and a word naming it, instead of
// reaching a name, a note or a file as "?".

#include <string>
#include <string_view>

namespace kv {

class Control;

// Whether Windows-1252 holds every character of the user's text (UTF-8, as the window system
// gives it); when not, the control refuses it: the window system beeps and shows the word for
// the first letter it lacks by the control.
bool TakesTypedText(Control& control, std::string_view utf8);

// The word for a refused letter, in UTF-8 so that it can name it.
std::string RefusedLetterWord(char32_t letter);
// The same for a letter as a window shows it (UTF-8), such as "\xFF" for a byte of a file's
// name that is not UTF-8.
std::string RefusedLetterWord(std::string_view shownLetter);

}  // namespace kv
