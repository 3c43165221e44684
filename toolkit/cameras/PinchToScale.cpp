// toolkit/cameras/PinchToScale.cpp
#include "toolkit/cameras/PinchToScale.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace Tervane {

void PinchToScale::OnFrame() {
    using engine::Input;
    // A third finger ends the pinch just as lifting one does.
    if (Input::touchCount() != 2) {
        _pinching = false;
        return;
    }
    const engine::Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
    if (!_pinching) {
        // Tested each frame until it passes, then not again while two fingers stay down.
        if (!StartsHere((a.position + b.position) * 0.5f)) return;
        _pinching = true;
    }
    const float before = engine::Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    const float now = engine::Vector2::Distance(a.position, b.position);
    // A zero distance before would divide by zero, and a zero distance now would set the scale to
    // 0, which no later ratio could grow again.
    if (before <= 0 || now <= 0) return;
    // Fingers going from 100 to 110 pixels apart give 1.1, applied on top of the current scale.
    const float ratio = now / before;
    engine::Transform* t = transform();
    const engine::Vector3 s = t->localScale();
    t->SetLocalScale({s.x * ratio, s.y * ratio, s.z});
}

bool PinchToScale::StartsHere(engine::Vector2 screenPoint) const {
    const engine::Camera* camera = cam ? cam.get() : engine::Camera::main();
    const auto* collider = entity()->GetComponent<engine::Collider2D>();
    // Without this an entity with no collider could match an empty overlap result.
    if (!camera || !collider) return false;
    const engine::Vector3 w = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    // The topmost collider only, so of two stickers on top of each other the one in front grows.
    return engine::Physics2D::OverlapPoint({w.x, w.y}) == collider;
}

}  // namespace Tervane
