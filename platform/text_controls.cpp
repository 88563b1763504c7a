/*
 * Implements the label's look and the text box's editing. Text set by the program, a key, a paste
 * or the window system's own field goes through Edit, which stores text and caret together,
 * notifies of the change and only then runs onChange. Restoring and copying design values write
 * the state directly, past Edit. Caret moves go through SetSelStart, with the bounds left to the
 * selection. editText and paste first check that the box can be reached and is not locked.
 */
#include "platform/text_controls.h"

#include <algorithm>

#include "base/cp1252.h"
#include "platform/backend.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "platform/typed_text.h"

namespace kv {

Label::Label(Form& form, std::string name, int index)
    : StyledControl(form, ControlKind::Label, std::move(name), index) {}

void Label::SetAlignment(Alignment alignment) {
    look_.alignment = alignment;
    Notify(Change::Look);
}

void Label::SetBorderStyle(BorderStyle style) {
    look_.borderStyle = style == BorderStyle::None ? BorderStyle::None : BorderStyle::FixedSingle;
    Notify(Change::Look);
}

void Label::SetBackStyle(BackStyle style) {
    look_.backStyle = style;
    Notify(Change::Look);
}

void Label::KeepDesignValues() {
    StyledControl::KeepDesignValues();
    design_ = look_;
}

void Label::RestoreDesignValues() {
    StyledControl::RestoreDesignValues();
    look_ = design_;
    Notify(Change::Look);
}

void Label::CopyPropertiesFrom(const Control& other) {
    StyledControl::CopyPropertiesFrom(other);
    look_ = static_cast<const Label&>(other).look_;
}

TextBox::TextBox(Form& form, std::string name, int index)
    : StyledControl(form, ControlKind::TextBox, std::move(name), index) {
    style_.foreColor = kWindowText;
    style_.backColor = kWindowBackground;
}

void TextBox::SetText(std::string_view text) {
    // The copy is made before Edit touches the stored text, so a view of the box's own text may be
    // passed.
    Edit(std::string(text), 0);
}

bool TextBox::editText(std::string_view text, int caret) {
    if (!Reachable() || state_.locked) {
        return false;
    }
    InputReaches(Parent(), false);
    const EventScope scope(Parent());
    Edit(std::string(text), caret);
    return true;
}

bool TextBox::paste(std::string_view utf8) {
    if (!Reachable() || state_.locked) {
        return false;
    }
    InputReaches(Parent(), false);
    const EventScope scope(Parent());
    if (!TakesTypedText(*this, utf8)) {
        // The input was dealt with, though the text stays as it was; false is kept for a box that
        // is out of reach or locked.
        return true;
    }
    const std::string pasted = Cp1252FromUtf8(utf8);
    const int start = state_.selection.start;
    // With "abcd" and "bc" selected, pasting "XYZ" gives "aXYZd" and the caret at 1 + 3 = 4.
    // Without a selection the length is 0 and nothing is cut.
    Edit(
        state_.text.substr(0, start) + pasted + state_.text.substr(start + state_.selection.length),
        start + static_cast<int>(pasted.size()));
    return true;
}

void TextBox::Edit(std::string text, int caret) {
    // Compared first, since the next line overwrites the old text.
    bool changed = text != state_.text;
    state_.text = std::move(text);
    // The caret is bounded by the new text's length, so the text must be stored before it; the
    // handler below then sees both.
    state_.selection.PlaceCaret(caret, static_cast<int>(state_.text.size()));
    Notify(Change::Text);
    if (changed) {
        RunEvent(Parent(), onChange);
    }
}

void TextBox::SetSelStart(int start) {
    state_.selection.PlaceCaret(start, static_cast<int>(state_.text.size()));
    Notify(Change::Value);
}

void TextBox::SetSelLength(int length) {
    state_.selection.SetLength(length, static_cast<int>(state_.text.size()));
    Notify(Change::Value);
}

void TextBox::SetStandardContextMenu(bool shown) {
    state_.standardContextMenu = shown;
    Notify(Change::Look);
}

void TextBox::ReleaseAction(int button) {
    if (button != MouseButton::Right || !state_.standardContextMenu) {
        return;
    }
    if (WindowBackend* backend = Backend(); backend != nullptr) {
        backend->StandardEditMenu(*this);
    }
}

void TextBox::SetAlignment(Alignment alignment) {
    state_.alignment = alignment;
    Notify(Change::Look);
}

void TextBox::SetLocked(bool locked) {
    state_.locked = locked;
    Notify(Change::Look);
}

void TextBox::KeyAction(int keyCode, int) {
    int length = static_cast<int>(state_.text.size());
    int start = state_.selection.start;
    int selected = state_.selection.length;
    switch (keyCode) {
        case Key::Delete:
            // The lock stops Delete alone; the caret keys still work in a locked box.
            if (state_.locked) {
                break;
            }
            if (selected > 0) {
                Edit(state_.text.substr(0, start) + state_.text.substr(start + selected), start);
            } else if (start < length) {
                Edit(state_.text.substr(0, start) + state_.text.substr(start + 1), start);
            }
            break;
        case Key::Left:
            // With a selection, Left goes to its start and Right to its end: for start 2 and
            // length 3 that is 2 or 5.
            SetSelStart(selected > 0 ? start : start - 1);
            break;
        case Key::Right:
            SetSelStart(selected > 0 ? start + selected : start + 1);
            break;
        case Key::Home:
            SetSelStart(0);
            break;
        case Key::End:
            SetSelStart(length);
            break;
        default:
            break;
    }
}

void TextBox::CharacterAction(char character) {
    if (state_.locked) {
        return;
    }
    // Where char is signed, a Windows-1252 letter above 127 would be negative and fail the test
    // for 32 and up.
    auto code = static_cast<unsigned char>(character);
    int start = state_.selection.start;
    std::string before = state_.text.substr(0, start);
    std::string after = state_.text.substr(start + state_.selection.length);
    if (code == Key::Back) {
        if (state_.selection.length > 0) {
            Edit(before + after, start);
        } else if (start > 0) {
            Edit(before.substr(0, start - 1) + after, start - 1);
        }
        return;
    }
    std::string inserted;
    if (code == Key::Return && state_.multiLine) {
        inserted = "\r\n";
    } else if (code >= 32) {
        inserted.assign(1, character);
    } else {
        // Other control characters, and Return in a single-line box, insert nothing and leave the
        // selection alone.
        return;
    }
    Edit(before + inserted + after, start + static_cast<int>(inserted.size()));
}

void TextBox::KeepDesignValues() {
    StyledControl::KeepDesignValues();
    design_ = state_;
}

void TextBox::RestoreDesignValues() {
    StyledControl::RestoreDesignValues();
    state_ = design_;
    Notify(Change::Text);
}

void TextBox::CopyPropertiesFrom(const Control& other) {
    StyledControl::CopyPropertiesFrom(other);
    state_ = static_cast<const TextBox&>(other).state_;
}

int TextBox::DisplayedLineCount() const {
    if (const WindowBackend* backend = Backend(); backend != nullptr) {
        // A count of 0 or less gives nothing to go by, and the text is counted instead.
        if (const int shown = backend->DisplayedLineCount(*this); shown > 0) {
            return shown;
        }
    }
    if (!state_.multiLine) {
        return 1;
    }
    int lines = 1;
    // Each pair starts one more line, so "a\r\nb\r\n" counts 3, the last one empty.
    for (size_t at = state_.text.find("\r\n"); at != std::string::npos;
         at = state_.text.find("\r\n", at + 2)) {
        ++lines;
    }
    return lines;
}

}  // namespace kv
