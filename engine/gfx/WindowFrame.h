// The window's frame is drawn each frame in layers: first the cameras that render into it, then
// what draws over them (the canvases of the UI). Each layer describes, as a signature, everything
// it is about to draw.
//
// Rule: a frame is kept, and nothing at all is drawn into the window, when every layer describes
// the same as when the last frame finished and the window's pixels are still what that frame left
// (nothing else drew into them). Otherwise every layer draws, all of it, as usual.
//
// The decision is taken once per frame, by the first layer to ask Kept(), and the layers then
// follow it; EndFrame (a system at the end of Phase::Overlay) remembers what the window holds.
// A layer that drew outside the rule (Camera::Render by hand, a direct draw into the window)
// changes the window's pixels, so the next frame is drawn again.
#pragma once
#include <cstdint>
#include <functional>

namespace engine {

class Signature;

class WindowFrame {
public:
    /// Adds a layer; lower orders describe first. Returns an id for RemoveLayer.
    static int AddLayer(int order, std::function<void(Signature&)> describe);
    static void RemoveLayer(int id);

    /// Whether this frame keeps the window as it is. The first call of a frame decides: the
    /// layers describe themselves then. mayKeep false (a layer that must draw) decides to draw.
    static bool Kept(bool mayKeep = true);
    /// Remembers the window's pixels and the layers' description; the frame is over.
    static void EndFrame();
    /// Whether the window's pixels changed in the last finished frame (the host uploads only then).
    static bool composed();
    /// The next frame draws, whatever the rule says.
    static void Invalidate();
    /// Off draws every frame.
    static inline bool enabled = true;
    /// Forgets what the window held (tests, a new window).
    static void Reset();
    /// Adds EndFrame to the frame loop, once.
    static void Install();
};

}  // namespace engine
