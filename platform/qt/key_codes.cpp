/*
 * Turns Qt's key events, modifiers and mouse buttons into the program's own Key, ShiftFlag and
 * MouseButton values. A key code is sought in steps, function keys by arithmetic, then the table
 * of named keys, then the key that types the character, and each step counts on the earlier ones
 * having taken their keys out. No state is kept between calls.
 */
#include "platform/qt/key_codes.h"

#include <QKeyEvent>

#include "platform/keys.h"

namespace kv {

namespace {

struct KeyPair {
    int qtKey;
    int code;
};

// Keys Qt names by a name of their own rather than by a character.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, Key::Back},
    {Qt::Key_Tab, Key::Tab},
    {Qt::Key_Backtab, Key::Tab},
    {Qt::Key_Return, Key::Return},
    {Qt::Key_Enter, Key::Return},
    {Qt::Key_Shift, Key::Shift},
    {Qt::Key_Control, Key::Control},
    {Qt::Key_Alt, Key::Alt},
    {Qt::Key_Pause, Key::Pause},
    {Qt::Key_CapsLock, Key::CapsLock},
    {Qt::Key_Escape, Key::Escape},
    {Qt::Key_PageUp, Key::PageUp},
    {Qt::Key_PageDown, Key::PageDown},
    {Qt::Key_End, Key::End},
    {Qt::Key_Home, Key::Home},
    {Qt::Key_Left, Key::Left},
    {Qt::Key_Up, Key::Up},
    {Qt::Key_Right, Key::Right},
    {Qt::Key_Down, Key::Down},
    {Qt::Key_Print, Key::PrintScreen},
    {Qt::Key_Insert, Key::Insert},
    {Qt::Key_Delete, Key::Delete},
    {Qt::Key_NumLock, Key::NumLock},
    {Qt::Key_ScrollLock, Key::ScrollLock},
};

}  // namespace

int WindowsKeyCode(const QKeyEvent& key) {
    const int qtKey = key.key();
    const bool keypadKey = (key.modifiers() & Qt::KeypadModifier) != 0;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        // Relies on both numberings running without gaps: F5 lies 4 past Qt's F1 and so gives
        // Key::F1 + 4.
        return Key::F1 + qtKey - Qt::Key_F1;
    }
    // Several Qt keys may share a code: Qt reports Shift+Tab as Backtab, which must still come out
    // as Tab.
    for (const KeyPair& pair : kKeys) {
        if (pair.qtKey == qtKey) {
            return pair.code;
        }
    }
    // Qt names a character's key by the character (a letter by its capital); an input method's
    // key may come with its character alone.
    if (qtKey < Qt::Key_Space || qtKey > Qt::Key_AsciiTilde) {
        // Qt's keys without a character start at Key_Escape, so a value between the tilde and it
        // is a character's, as 0xC9 is for É.
        const bool character = (qtKey > Qt::Key_AsciiTilde && qtKey < Qt::Key_Escape) ||
                               (key.text().size() == 1 && key.text()[0].isPrint());
        return character ? Key::OtherCharacter : 0;
    }
    // The number pad's decimal key types a comma in some countries.
    const auto character =
        static_cast<unsigned char>(keypadKey && qtKey == Qt::Key_Comma ? '.' : qtKey);
    // The number pad's own code goes first; a character without one there falls through to the
    // main keys.
    if (keypadKey) {
        if (const int code = KeyOfCharacter(character, true).first; code != 0) {
            return code;
        }
    }
    return KeyOfCharacter(character).first;
}

// The half not used stays 0, so a scan code is never taken for a Qt key of the same number.
std::pair<quint32, int> PhysicalKey(const QKeyEvent& key) {
    if (key.nativeScanCode() != 0) {
        return {key.nativeScanCode(), 0};
    }
    return {0, key.key()};
}

// Flags add up, so Shift with Ctrl gives both; other modifiers, such as Meta, are left out.
int ShiftOf(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) {
        shift |= ShiftFlag::Shift;
    }
    if (modifiers & Qt::ControlModifier) {
        shift |= ShiftFlag::Ctrl;
    }
    if (modifiers & Qt::AltModifier) {
        shift |= ShiftFlag::Alt;
    }
    return shift;
}

int MouseButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return MouseButton::Left;
        case Qt::RightButton:
            return MouseButton::Right;
        case Qt::MiddleButton:
            return MouseButton::Middle;
        default:
            return 0;
    }
}

// Buttons other than these three add nothing, as MouseButtonOf gives 0 for them.
int MouseButtonsOf(Qt::MouseButtons buttons) {
    int held = 0;
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (buttons & button) {
            held |= MouseButtonOf(button);
        }
    }
    return held;
}

}  // namespace kv
