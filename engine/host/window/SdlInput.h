// Turns SDL's input events into InputInjector calls: y flipped to the engine's bottom-left
// origin, touch positions scaled to window pixels, SDL finger ids renumbered from 0.
#pragma once
#include <SDL.h>
#include <cstdint>
#include <map>

namespace engine {

class SdlInput {
public:
    /// windowHeight/windowWidth: the window's size in pixels, for the flip and for touches.
    void SetWindowSize(int width, int height);
    /// True when the event was an input event (handled or deliberately ignored).
    bool Handle(const SDL_Event& e);
    /// Forgets fingers (the window lost focus and everything was let go).
    void ReleaseAll();

private:
    int FingerIndex(SDL_FingerID id, bool create);
    float FlipY(float yTop) const { return static_cast<float>(_height - 1) - yTop; }

    int _width = 1024, _height = 768;
    std::map<SDL_FingerID, int> _fingers;
};

}  // namespace engine
