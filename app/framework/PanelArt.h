// app/framework/PanelArt.h
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "engine/core/Ref.h"

namespace engine {
class Entity;
class Image;
}  // namespace engine

namespace VazeDuzOzadiv {

/// The art of a panel that is hidden most of the time, held decoded only while the panel may be
/// seen: let go when it hides, loaded again before it opens. A full-screen panel's art at a large
/// window is megabytes that would otherwise sit idle for the whole run.
///
/// Only sprites loaded from the catalog (they can be loaded again by their address) that nothing
/// outside the panel's images holds are let go: art that something else still shows would not be
/// freed, and loading it again would hold it twice. Images that shared a sprite share the one
/// loaded again, so each picture is decoded once.
class PanelArt {
public:
    /// Lets go of the art of the images under root, inactive ones included, and forgets a load
    /// still running (its done is not run).
    void Release(engine::Entity* root);
    /// True while some of the art is let go: the panel cannot be shown as it is.
    bool released() const { return _state && !_state->held.empty(); }
    /// True between Restore and its done.
    bool loading() const { return _state && _state->loading; }
    /// Loads the art let go, decoded off the main thread, gives it back to its images and runs
    /// done on the main thread on a later frame; with nothing let go, runs done at once. Art that
    /// fails to load is logged and left off, as it would have been at the first load.
    void Restore(std::function<void()> done);

private:
    struct Held {
        engine::Ref<engine::Image> image;
        std::string address;
    };
    struct State {
        std::vector<Held> held;
        bool loading = false;
        uint64_t load = 0;  // which load the running one is: a later Release or Restore ends it
    };
    // Shared with the running load, which may finish after the owner has moved or gone.
    std::shared_ptr<State> _state;
};

}  // namespace VazeDuzOzadiv
