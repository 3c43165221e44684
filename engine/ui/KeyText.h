// The character a key types on a US keyboard layout. The input module reports keys, not typed
// text, so this is how text fields read what is typed (no dead keys, no composed characters).
#pragma once
#include <optional>
#include "engine/input/KeyCode.h"

namespace engine {

struct KeyText {
    /// Letters, digits, space and punctuation; nullopt for keys that type nothing.
    static std::optional<char> CharFor(KeyCode key, bool shift);
};

}  // namespace engine
