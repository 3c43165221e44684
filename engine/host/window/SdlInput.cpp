/*
 * Handles one SDL event at a time, keeping only the window size and the finger map between events.
 * The size has to follow the window, since both the flip and the touch scaling use it. A finger
 * gets its index on down, keeps it while moving and gives it back on up.
 */
#include "engine/host/window/SdlInput.h"
#include "engine/host/window/SdlKeys.h"
#include "engine/input/InputInjector.h"

namespace engine {
namespace {
int ButtonIndex(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}
}  // namespace

void SdlInput::SetWindowSize(int width, int height) {
    // At least 1, so the flip's height - 1 never goes negative.
    _width = width > 0 ? width : 1;
    _height = height > 0 ? height : 1;
}

int SdlInput::FingerIndex(SDL_FingerID id, bool create) {
    if (auto it = _fingers.find(id); it != _fingers.end()) return it->second;
    if (!create) return -1;
    // The lowest free index, so a lone finger is always 0 as on a phone.
    int index = 0;
    // The map is ordered by SDL id, not by index, so each hit restarts the scan. With ids 7 and 9
    // holding 1 and 0, the passes try 0, then 1, then settle on 2.
    for (bool taken = true; taken; ) {
        taken = false;
        for (auto& [_, i] : _fingers) if (i == index) { taken = true; ++index; break; }
    }
    _fingers[id] = index;
    return index;
}

// A finger still down afterwards has no index, so its motion and up events are dropped until it
// goes down again.
void SdlInput::ReleaseAll() { _fingers.clear(); }

bool SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // Touch-made mouse events are off by hint; drop any that slip through, or a touch would count twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            InputInjector::MouseMove(static_cast<float>(e.motion.x), FlipY(static_cast<float>(e.motion.y)));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            int b = ButtonIndex(e.button.button);
            // Other buttons, such as the side ones, are swallowed but still count as input events.
            if (b < 0) return true;
            // The position goes first, so the press lands where the event happened even if no
            // motion came before it.
            InputInjector::MouseMove(static_cast<float>(e.button.x), FlipY(static_cast<float>(e.button.y)));
            InputInjector::MouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            float notches = e.wheel.preciseY;
            // A flipped wheel reports the opposite sign; negating it gives one direction for every
            // setting.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            if (notches != 0) InputInjector::Wheel(notches);
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            KeyCode code = KeyCodeFromSdl(e.key.keysym.sym);
            if (code != KeyCode::None) InputInjector::Key(code, e.type == SDL_KEYDOWN, e.key.repeat != 0);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a down event may create an index.
            int id = FingerIndex(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) return true;  // a finger that went down before we were watching
            float x = e.tfinger.x * static_cast<float>(_width);
            // SDL gives touches as fractions of the window: 0.25 of a height of 768 is 192, which
            // flips to 767 - 192 = 575.
            float y = FlipY(e.tfinger.y * static_cast<float>(_height));
            if (e.type == SDL_FINGERDOWN) InputInjector::TouchBegin(id, x, y);
            else if (e.type == SDL_FINGERMOTION) InputInjector::TouchMove(id, x, y);
            else {
                InputInjector::TouchEnd(id, x, y);
                // Frees the index for the next finger; kept, it would push later touches to higher
                // numbers.
                _fingers.erase(e.tfinger.fingerId);
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine
