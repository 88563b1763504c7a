#pragma once
// The caret and selection of an edit field (a text box, the field of a combo box), kept
// inside the field's text.

#include <algorithm>

namespace kv {

struct TextSelection {
    int start = 0;  // 0 = before the first character
    int length = 0;

    // The caret at the position, nothing selected.
    void PlaceCaret(int position, int textLength) {
        start = std::clamp(position, 0, textLength);
        length = 0;
    }
    // Selects from the caret on, no further than the text's end.
    void SetLength(int selLength, int textLength) {
        length = std::clamp(selLength, 0, textLength - start);
    }
    friend bool operator==(const TextSelection&, const TextSelection&) = default;
};

}  // namespace kv
