#pragma once
// The one routine that shows every message of the program. While text translation is on, the
// prompt and the title go through the message lookup of PText.lng; a prompt of several lines
// is never looked up, and a lookup that comes back blank keeps the original text.

#include <cstdint>
#include <string_view>

namespace kv {

// `buttons` is the message-box style code (0 OK, 1 OK/Cancel, 3 Yes/No/Cancel, 4 Yes/No,
// 5 Retry/Cancel); the result is the pressed button (1 OK, 2 Cancel, 4 Retry, 6 Yes, 7 No).
int16_t ShowMessage(std::string_view prompt, int16_t buttons, std::string_view title);

}  // namespace kv
