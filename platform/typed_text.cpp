/*
 * Checks entered text against Windows-1252 and words the refusal. Both forms of RefusedLetterWord
 * end in the same sentence, the one for a character by turning it into UTF-8 first.
 */
#include "platform/typed_text.h"

#include "base/cp1252.h"
#include "platform/backend.h"
#include "platform/platform.h"

namespace kv {

bool TakesTypedText(Control& control, std::string_view utf8) {
    const char32_t lacked = FirstCharacterCp1252Lacks(utf8);
    if (lacked == 0) {
        return true;
    }
    // Without a backend the text is refused all the same, only without a sign to the user.
    if (PlatformInstalled() && Platform().backend != nullptr) {
        Platform().backend->LetterRefused(control, RefusedLetterWord(lacked));
    }
    return false;
}

std::string RefusedLetterWord(char32_t letter) {
    return RefusedLetterWord(Utf8OfCharacter(letter));
}

std::string RefusedLetterWord(std::string_view shownLetter) {
    return "\"" + std::string(shownLetter) +
           "\" cannot be kept: the project holds only Western European letters.";
}

}  // namespace kv
