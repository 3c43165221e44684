// Keyboard keys as the game reads them. The host maps its keyboard's codes onto these.
#pragma once
#include <optional>
#include <string_view>

namespace engine {

#define ENGINE_KEYCODES(X)                                                                        \
    X(None) X(Backspace) X(Tab) X(Return) X(Escape) X(Space) X(Delete) X(Insert) X(Home) X(End)   \
    X(PageUp) X(PageDown) X(UpArrow) X(DownArrow) X(LeftArrow) X(RightArrow)                      \
    X(Alpha0) X(Alpha1) X(Alpha2) X(Alpha3) X(Alpha4) X(Alpha5) X(Alpha6) X(Alpha7) X(Alpha8)     \
    X(Alpha9)                                                                                     \
    X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L) X(M) X(N) X(O) X(P) X(Q) X(R)     \
    X(S) X(T) X(U) X(V) X(W) X(X) X(Y) X(Z)                                                       \
    X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) X(F9) X(F10) X(F11) X(F12)                    \
    X(LeftShift) X(RightShift) X(LeftControl) X(RightControl) X(LeftAlt) X(RightAlt)              \
    X(LeftCommand) X(RightCommand)                                                                \
    X(Minus) X(Equals) X(Comma) X(Period) X(Slash) X(Backslash) X(Semicolon) X(Quote)             \
    X(LeftBracket) X(RightBracket) X(BackQuote)                                                   \
    X(Keypad0) X(Keypad1) X(Keypad2) X(Keypad3) X(Keypad4) X(Keypad5) X(Keypad6) X(Keypad7)       \
    X(Keypad8) X(Keypad9) X(KeypadEnter) X(KeypadPlus) X(KeypadMinus)

enum class KeyCode {
#define ENGINE_KEYCODE_ENUM(name) name,
    ENGINE_KEYCODES(ENGINE_KEYCODE_ENUM)
#undef ENGINE_KEYCODE_ENUM
    Count
};

/// The phone's back key arrives as Escape.
inline constexpr KeyCode BackKey = KeyCode::Escape;

/// "Escape", "A", "F12"...; "None" for values out of range.
std::string_view KeyCodeName(KeyCode code);
/// Case-insensitive inverse of KeyCodeName (for input scripts); nullopt for unknown names.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace engine
