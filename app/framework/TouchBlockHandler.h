// app/framework/TouchBlockHandler.h
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Entity;
}

namespace VazeDuzOzadiv {

/// One full-screen panel on top of everything that swallows every touch while it is active. A
/// single switch, not a counter: the last caller wins.
class TouchBlockHandler : public engine::Behaviour {
public:
    // from the scene content
    engine::Ref<engine::Entity> touchBlockPanel;

    TouchBlockHandler() = default;

    void BlockTouch(bool block);
    /// True while touch is BLOCKED (the blocking panel is up), false while touches reach the
    /// screen. The name reads the other way round; it is kept because the whole app calls it so.
    bool IsTouchEnabled() const;

protected:
    void OnFirstFrame() override;
};

}  // namespace VazeDuzOzadiv
