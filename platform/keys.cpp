/*
 * Translates between key codes with shift flags and the characters they type. CharacterOfKey goes
 * by arithmetic for letters and number pad digits and by tables for the rest. KeyOfCharacter
 * settles letters and characters beyond ASCII by rule, then tries keys against CharacterOfKey
 * until one matches, so the two directions cannot drift apart.
 */
#include "platform/keys.h"

namespace kv {

namespace {

struct Punctuation {
    int keyCode;
    char plain;
    char withShift;
};

// The punctuation keys of a US keyboard, the number pad's included.
constexpr Punctuation kPunctuation[] = {
    {106, '*', '*'}, {107, '+', '+'},  {109, '-', '-'}, {110, '.', '.'},
    {111, '/', '/'}, {186, ';', ':'},  {187, '=', '+'}, {188, ',', '<'},
    {189, '-', '_'}, {190, '.', '>'},  {191, '/', '?'}, {192, '`', '~'},
    {219, '[', '{'}, {220, '\\', '|'}, {221, ']', '}'}, {222, '\'', '"'},
};

bool OnNumberPad(int keyCode) {
    return keyCode >= Key::NumPad0 && keyCode <= Key::Divide;
}

}  // namespace

int CharacterOfKey(int keyCode, int shift) {
    const bool shifted = (shift & ShiftFlag::Shift) != 0;
    if ((shift & ShiftFlag::Alt) != 0) {
        return 0;
    }
    if (keyCode >= 'A' && keyCode <= 'Z') {
        if ((shift & ShiftFlag::Ctrl) != 0) {
            // Shift makes no difference here: Ctrl with A (65) gives 1, with Z (90) gives 26.
            return keyCode - 64;
        }
        return shifted ? keyCode : keyCode + 32;
    }
    if ((shift & ShiftFlag::Ctrl) != 0) {
        return 0;
    }
    switch (keyCode) {
        case Key::Back:
        case Key::Return:
        case Key::Escape:
        case Key::Space:
            return keyCode;
        default:
            break;
    }
    if (keyCode >= '0' && keyCode <= '9') {
        // The digit is the index into the string: Shift with 2 gives '@', Shift with 0 gives ')'.
        return shifted ? ")!@#$%^&*("[keyCode - '0'] : keyCode;
    }
    if (keyCode >= Key::NumPad0 && keyCode <= Key::NumPad0 + 9) {
        return '0' + keyCode - Key::NumPad0;
    }
    for (const Punctuation& p : kPunctuation) {
        if (p.keyCode == keyCode) {
            return shifted ? p.withShift : p.plain;
        }
    }
    return 0;
}

std::pair<int, int> KeyOfCharacter(unsigned char character, bool numberPad) {
    if (!numberPad && character >= 'a' && character <= 'z') {
        return {character - 32, 0};
    }
    if (!numberPad && character >= 'A' && character <= 'Z') {
        return {character, ShiftFlag::Shift};
    }
    if (character > 0x7F) {
        return {numberPad ? 0 : Key::OtherCharacter, 0};
    }
    // Unshifted keys come first, so a key that types the same either way is returned without
    // flags: '*' is {106, 0} on the pad and {56, Shift} off it.
    for (int shift : {0, ShiftFlag::Shift}) {
        for (int key = 1; key < 256; ++key) {
            if ((key >= 'A' && key <= 'Z') || OnNumberPad(key) != numberPad) {
                continue;
            }
            if (CharacterOfKey(key, shift) == character) {
                return {key, shift};
            }
        }
    }
    return {0, 0};
}

}  // namespace kv
