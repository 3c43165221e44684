/*
 * Translates SDL key codes by offset where both sides run in sequence, and by a table for the
 * rest. The codes are SDL's layout-dependent symbols, not physical key positions. The full-screen
 * test goes through the same translation, so both agree on what F11 is.
 */
#include "engine/host/window/SdlKeys.h"

namespace engine {

KeyCode KeyCodeFromSdl(SDL_Keycode key) {
    using K = KeyCode;
    // The offsets here and in the next three lines rely on KeyCode listing these keys
    // consecutively in the same order: SDLK_c becomes A + 2. A value inserted into one of those
    // runs would shift the keys after it without a compile error.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<K>(static_cast<int>(K::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<K>(static_cast<int>(K::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<K>(static_cast<int>(K::F1) + (key - SDLK_F1));
    // Starts at 1 because SDL places keypad 0 after keypad 9; that key is matched in the switch
    // instead.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return static_cast<K>(static_cast<int>(K::Keypad1) + (key - SDLK_KP_1));
    switch (key) {
        case SDLK_BACKSPACE: return K::Backspace;
        case SDLK_TAB: return K::Tab;
        case SDLK_RETURN: return K::Return;
        case SDLK_ESCAPE: return K::Escape;
        case SDLK_AC_BACK: return K::Escape;  // the phone's back key, where a keyboard has one
        case SDLK_SPACE: return K::Space;
        case SDLK_DELETE: return K::Delete;
        case SDLK_INSERT: return K::Insert;
        case SDLK_HOME: return K::Home;
        case SDLK_END: return K::End;
        case SDLK_PAGEUP: return K::PageUp;
        case SDLK_PAGEDOWN: return K::PageDown;
        case SDLK_UP: return K::UpArrow;
        case SDLK_DOWN: return K::DownArrow;
        case SDLK_LEFT: return K::LeftArrow;
        case SDLK_RIGHT: return K::RightArrow;
        case SDLK_LSHIFT: return K::LeftShift;
        case SDLK_RSHIFT: return K::RightShift;
        case SDLK_LCTRL: return K::LeftControl;
        case SDLK_RCTRL: return K::RightControl;
        case SDLK_LALT: return K::LeftAlt;
        case SDLK_RALT: return K::RightAlt;
        case SDLK_LGUI: return K::LeftCommand;
        case SDLK_RGUI: return K::RightCommand;
        case SDLK_MINUS: return K::Minus;
        case SDLK_EQUALS: return K::Equals;
        case SDLK_COMMA: return K::Comma;
        case SDLK_PERIOD: return K::Period;
        case SDLK_SLASH: return K::Slash;
        case SDLK_BACKSLASH: return K::Backslash;
        case SDLK_SEMICOLON: return K::Semicolon;
        case SDLK_QUOTE: return K::Quote;
        case SDLK_LEFTBRACKET: return K::LeftBracket;
        case SDLK_RIGHTBRACKET: return K::RightBracket;
        case SDLK_BACKQUOTE: return K::BackQuote;
        case SDLK_KP_0: return K::Keypad0;
        case SDLK_KP_ENTER: return K::KeypadEnter;
        case SDLK_KP_PLUS: return K::KeypadPlus;
        case SDLK_KP_MINUS: return K::KeypadMinus;
        // SdlInput::Handle injects nothing for None, yet still reports the event as input.
        default: return K::None;
    }
}

bool TogglesFullScreen(const SDL_Event& e) {
    // The type is tested first because SDL_Event is a union, and its key part means something only
    // for key events. Skipping repeats makes a held F11 switch once rather than flicker back and
    // forth.
    return e.type == SDL_KEYDOWN && e.key.repeat == 0 && KeyCodeFromSdl(e.key.keysym.sym) == KeyCode::F11;
}

}  // namespace engine
