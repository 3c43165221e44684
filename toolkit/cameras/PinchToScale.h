// toolkit/cameras/PinchToScale.h
// Two fingers that pinch on the entity's 2D collider (the topmost under their midpoint) scale it, uniformly in x and y, by how much
// farther apart (or closer) they are than the frame before. A pinch belongs to the entity it
// began on, wherever the fingers wander after, until one of them lifts.
//
// The fingers' previous places are taken from their deltas, so the desktop's wheel, a pinch that
// lasts one frame about the pointer, scales what is under the pointer by one step a notch.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Fresh.h"
#include "engine/core/Ref.h"
#include "engine/gfx/scene/Camera.h"

namespace Tervane {

class PinchToScale : public engine::Behaviour {
public:
    // from the scene content; the main camera when empty
    engine::Ref<engine::Camera> cam;

    /// A pinch holds this entity now.
    bool pinching() const { return _pinching; }

protected:
    void OnFrame() override;

private:
    bool StartsHere(engine::Vector2 screenPoint) const;

    engine::Fresh<bool> _pinching{false};
};

}  // namespace Tervane
