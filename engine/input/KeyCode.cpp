/*
 * Turns key codes into names and back through one table built from the same macro list as the
 * enum, so the name at index i belongs to the enum value i.
 */
#include "engine/input/KeyCode.h"
#include <array>
#include <cctype>

namespace engine {
namespace {

constexpr std::array<std::string_view, static_cast<size_t>(KeyCode::Count)> Names = {
#define ENGINE_KEYCODE_NAME(name) #name,
    ENGINE_KEYCODES(ENGINE_KEYCODE_NAME)
#undef ENGINE_KEYCODE_NAME
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // tolower takes a non-negative value, so the chars are widened through unsigned char before
    // comparing.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string_view KeyCodeName(KeyCode code) {
    auto i = static_cast<size_t>(code);
    // A negative code becomes a huge size_t, so this one test covers both ends.
    return i < Names.size() ? Names[i] : Names[0];
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (size_t i = 0; i < Names.size(); ++i)
        if (SameIgnoringCase(Names[i], name)) return static_cast<KeyCode>(i);
    return std::nullopt;
}

}  // namespace engine
