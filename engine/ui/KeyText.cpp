/*
 * Maps a key and the shift state to one ASCII character, by arithmetic for letters and digits and
 * by a table for punctuation; keys without a character give nullopt, which InputField ignores.
 */
#include "engine/ui/KeyText.h"

namespace engine {

std::optional<char> KeyText::CharFor(KeyCode k, bool shift) {
    int v = static_cast<int>(k);
    if (v >= static_cast<int>(KeyCode::A) && v <= static_cast<int>(KeyCode::Z)) {
        // The offset from A is reused as the offset from 'a', so the letter keys must stay
        // consecutive and in order in KeyCode, as must both digit ranges.
        char c = static_cast<char>('a' + (v - static_cast<int>(KeyCode::A)));
        return shift ? static_cast<char>(c - 'a' + 'A') : c;
    }
    if (v >= static_cast<int>(KeyCode::Alpha0) && v <= static_cast<int>(KeyCode::Alpha9)) {
        // Indexed by the digit, so it begins with the character above 0: shift with 2 gives '@'.
        static constexpr char Shifted[] = ")!@#$%^&*(";
        int d = v - static_cast<int>(KeyCode::Alpha0);
        return shift ? Shifted[d] : static_cast<char>('0' + d);
    }
    // Keypad digits ignore shift.
    if (v >= static_cast<int>(KeyCode::Keypad0) && v <= static_cast<int>(KeyCode::Keypad9))
        return static_cast<char>('0' + (v - static_cast<int>(KeyCode::Keypad0)));
    switch (k) {
        case KeyCode::Space: return ' ';
        case KeyCode::Minus: return shift ? '_' : '-';
        case KeyCode::Equals: return shift ? '+' : '=';
        case KeyCode::Comma: return shift ? '<' : ',';
        case KeyCode::Period: return shift ? '>' : '.';
        case KeyCode::Slash: return shift ? '?' : '/';
        case KeyCode::Backslash: return shift ? '|' : '\\';
        case KeyCode::Semicolon: return shift ? ':' : ';';
        case KeyCode::Quote: return shift ? '"' : '\'';
        case KeyCode::LeftBracket: return shift ? '{' : '[';
        case KeyCode::RightBracket: return shift ? '}' : ']';
        case KeyCode::BackQuote: return shift ? '~' : '`';
        case KeyCode::KeypadPlus: return '+';
        case KeyCode::KeypadMinus: return '-';
        default: return std::nullopt;
    }
}

}  // namespace engine
