#pragma once
// Qt's keys, modifiers and mouse buttons as the window system numbers them.

#include <Qt>
#include <utility>

class QKeyEvent;

namespace kv {

// The key code of a Qt key event; 0 for a key the window system has no code for. A shifted
// punctuation key gives the code of its key ('!' is the key '1'); the number pad's keys have
// codes of their own; every key that types a character beyond ASCII gives OtherCharacter.
int WindowsKeyCode(const QKeyEvent& key);
// The key a press or release is of: its scan code, which stays the same when a modifier such
// as AltGr comes up before it and Qt names the key otherwise; Qt's key for an event without one.
std::pair<quint32, int> PhysicalKey(const QKeyEvent& key);
// The shift argument: ShiftFlag bits.
int ShiftOf(Qt::KeyboardModifiers modifiers);
// MouseButton bits; the buttons held for a move.
int MouseButtonOf(Qt::MouseButton button);
int MouseButtonsOf(Qt::MouseButtons buttons);

}  // namespace kv
