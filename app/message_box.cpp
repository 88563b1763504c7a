/*
 * Swaps a message and its title for their translations when translation is on, then hands both to
 * the platform's message box and narrows its answer to 16 bits.
 */
#include "app/message_box.h"

#include <string>

#include "app/shared_state.h"
#include "app/text_translation.h"
#include "base/fixed_text.h"
#include "platform/message_box.h"
#include "platform/platform.h"

namespace kv {

namespace {

std::string LookedUp(std::string_view text) {
    std::string translated = TranslateWord(text);
    // Only the test is trimmed: a translation that is kept goes out with any blanks around it.
    return TrimBlanks(translated).empty() ? std::string(text) : translated;
}

}  // namespace

int16_t ShowMessage(std::string_view prompt, int16_t buttons, std::string_view title) {
    std::string boxPrompt(prompt);
    std::string boxTitle(title);
    if (Shared().TextTranslationOn != 0) {
        if (prompt.find_first_of("\r\n") == std::string_view::npos) {
            boxPrompt = LookedUp(prompt);
        }
        boxTitle = LookedUp(title);
    }
    return static_cast<int16_t>(
        Platform().messageBox->Show(boxPrompt, static_cast<int>(buttons), boxTitle));
}

}  // namespace kv
