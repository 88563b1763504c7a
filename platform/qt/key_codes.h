#pragma once
// Qt's keys, modifiers and mouse buttons as the window system numbers them.

#include <Qt>

namespace kv {

// The key code of a Qt key; 0 for a key the window system has no code for. A shifted
// punctuation key gives the code of its key ('!' is the key '1'); keypadKey tells keys of the
// number pad apart.
int WindowsKeyCode(int qtKey, bool keypadKey);
// The shift argument: ShiftFlag bits.
int ShiftOf(Qt::KeyboardModifiers modifiers);
// MouseButton bits; the buttons held for a move.
int MouseButtonOf(Qt::MouseButton button);
int MouseButtonsOf(Qt::MouseButtons buttons);

}  // namespace kv
