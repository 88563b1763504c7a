#pragma once
// Key codes, shift flags, mouse buttons and mouse pointers as the window system numbers them,
// and the one table of which key makes which character on a US keyboard (the headless
// layer types with it; the Qt backend names the keys it is given with it). A key of another
// country's keyboard that types a character no US key makes goes by one code of its own.

#include <utility>

namespace kv {

namespace Key {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Alt = 18;
inline constexpr int Pause = 19;
inline constexpr int CapsLock = 20;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int PrintScreen = 44;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
// The number pad: its digits from NumPad0 up, then * + (separator) - . /
inline constexpr int NumPad0 = 96;
inline constexpr int Divide = 111;
inline constexpr int F1 = 112;
inline constexpr int NumLock = 144;
inline constexpr int ScrollLock = 145;
// The window system's key of miscellaneous characters: an accented letter, the euro sign.
inline constexpr int OtherCharacter = 223;
}  // namespace Key

// The character a key makes with the shift flags; 0 for a key that makes none. Ctrl with a
// letter makes a control character; Alt makes none.
int CharacterOfKey(int keyCode, int shift);
// The key and shift flags that type a character, off the number pad or on it; key 0 for a
// character no such key makes. Every character beyond ASCII has OtherCharacter off the pad.
std::pair<int, int> KeyOfCharacter(unsigned char character, bool numberPad = false);

// Flags of the shift argument of key and mouse events.
namespace ShiftFlag {
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
}  // namespace ShiftFlag

namespace MouseButton {
inline constexpr int Left = 1;
inline constexpr int Right = 2;
inline constexpr int Middle = 4;
}  // namespace MouseButton

namespace MousePointer {
inline constexpr int Default = 0;
inline constexpr int Arrow = 1;
inline constexpr int Cross = 2;
inline constexpr int IBeam = 3;
inline constexpr int SizeWE = 9;
inline constexpr int UpArrow = 10;
inline constexpr int Hourglass = 11;
inline constexpr int NoDrop = 12;
inline constexpr int SizeAll = 15;
}  // namespace MousePointer

}  // namespace kv
