// toolkit/inputs/ButtonInputManager.cpp
#include "toolkit/inputs/ButtonInputManager.h"
#include <cmath>
#include <limits>
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"

namespace Tervane::Inputs::Button {
namespace {

// The mask is shifted as unsigned, so layer 31 is an ordinary bit. A mask of 5 accepts layers 0
// and 2; the layer must lie in 0 to 31.
bool OnMask(int layer, int32_t mask) { return (static_cast<uint32_t>(mask) >> layer) & 1u; }

/// The 2D collider that a 3D ray meets first, each collider lying in the plane z = its entity's z.
engine::Collider2D* RayIntersection2D(const engine::Ray& ray, int32_t mask) {
    engine::Collider2D* best = nullptr;
    float bestT = std::numeric_limits<float>::infinity();
    // A ray almost parallel to the colliders' planes has no usable crossing, and the division
    // below would blow up.
    if (std::fabs(ray.direction.z) < 1e-6f) return nullptr;
    for (engine::Collider2D* c : engine::FindAll<engine::Collider2D>()) {
        if (!c->enabled() || !c->registered() || !OnMask(c->layer(), mask)) continue;
        // Distance along the ray to the collider's plane: from z = -10 with direction z 0.5, a
        // collider at z = 0 gives t = 20.
        const float t = (c->transform()->position().z - ray.origin.z) / ray.direction.z;
        // Planes behind the origin are skipped. On equal distance the collider found first stays,
        // so overlapping buttons at the same z depend on the order of FindAll.
        if (t < 0 || t >= bestT) continue;
        const engine::Vector3 p = ray.GetPoint(t);
        if (!c->OverlapPoint({p.x, p.y})) continue;
        best = c;
        bestT = t;
    }
    return best;
}

}  // namespace

bool ButtonInputManager::RayHits(engine::Vector3 screenPosition) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Ray ray = camera->ScreenPointToRay(screenPosition);
    if (CurtType == AvailableObjectTypes::Object3d) {
        engine::RaycastHit hit;
        // Only the nearest hit is returned, so another collider in front, on a layer in
        // RaycastLayer, blocks the button.
        if (!engine::Physics::Raycast(ray, hit, engine::Physics::Infinity, RaycastLayer)) return false;
        const auto* own = GetComponent<engine::Collider>();
        return own && hit.collider == own;
    }
    const auto* own = GetComponent<engine::Collider2D>();
    // Testing own first matters: without a collider, a ray that hits nothing would compare null
    // with null and count as a hit.
    return own && RayIntersection2D(ray, RaycastLayer) == own;
}

void ButtonInputManager::OnTapped(Mobile::TouchData touch) {
    if (!WorldKind() || !RayHits(touch.TouchPosition)) return;
    isTapped = true;
    OnTap.Raise(entity());
    OnClickBegin.Raise();
}

void ButtonInputManager::OnTapStay(Mobile::TouchData touch) {
    if (!WorldKind() || !isTapped) return;
    if (!RayHits(touch.TouchPosition)) {
        // Sliding off cancels the press silently: OnLeft is not raised, now or when the touch
        // ends, and sliding back does not resume it. Only a new tap does.
        isTapped = false;
        return;
    }
    OnHeld.Raise(entity());
    OnClickStay.Raise();
}

void ButtonInputManager::OnTapEnd(Mobile::TouchData) {
    if (!WorldKind() || !isTapped) return;
    isTapped = false;
    OnLeft.Raise(entity());
    OnClickLeft.Raise();
}

void ButtonInputManager::OnPointerDown(engine::PointerEventData&) {
    if (WorldKind()) return;
    isHeld = true;
    // For a UI button OnClickStay is raised once per press, here; OnFrame repeats OnHeld alone. A
    // 2D or 3D button raises both on every stay report.
    OnClickStay.Raise();
    OnHeld.Raise(entity());
}

void ButtonInputManager::OnPointerUp(engine::PointerEventData&) {
    if (WorldKind()) return;
    // Raised whether or not isHeld is set, and the flag is still set while these handlers run.
    OnLeft.Raise(entity());
    OnClickLeft.Raise();
    isHeld = false;
}

void ButtonInputManager::OnPointerClick(engine::PointerEventData&) {
    if (WorldKind()) return;
    // A UI button raises OnTap on the completed click, not on the press, so it follows the OnHeld
    // of the same press. A 2D or 3D button raises it at touch down.
    OnTap.Raise(entity());
    OnClickBegin.Raise();
}

void ButtonInputManager::OnFrame() {
    if (isHeld) OnHeld.Raise(entity());
}

void ButtonInputManager::OnDisabled() {
    // Both flags drop without OnLeft, so listeners get no release for a press cut off by
    // disabling. If isHeld stayed set, OnFrame would go on raising OnHeld once the button is
    // enabled again.
    isTapped = false;
    isHeld = false;
    MobileInputs::OnDisabled();
}

}  // namespace Tervane::Inputs::Button
