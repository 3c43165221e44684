/*
 * Turns the phase of the first touch into spawning and destroying effect objects. OnFrame works
 * out a world position and acts on the phase; SpawnObject creates the effect at index i and
 * remembers it in spawnedObject, which DestroySpawned removes. ChangeEffect only moves the index,
 * so it shows from the next spawn on.
 */
#include "coloring/palettes/TouchInputEffects.h"
#include "coloring/palettes/PointerOverUi.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/input/Input.h"

namespace ColoringGames {

void TouchInputEffects::OnFrame() {
    using engine::Input;
    if (m_EventSystem && m_EventSystem->enabled() && PointerOverUi()) return;
    if (!Input::GetMouseButtonDown(0) && Input::touchCount() == 0) return;
    // A press with no touch has no phase to act on; reading touch 0 then would be out of range.
    if (Input::touchCount() == 0) return;

    const engine::Touch touch = Input::GetTouch(0);
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector3 mouse = Input::mousePosition();
    // The z given here is the depth in front of the camera at which the effect appears.
    const engine::Vector3 position = cam->ScreenToWorldPoint({mouse.x, mouse.y, distFromCam});

    switch (touch.phase) {
    case engine::TouchPhase::Began: SpawnObject(position); break;
    case engine::TouchPhase::Moved:
        if (isObjectSelected) SpawnObject(position);
        break;
    case engine::TouchPhase::Ended: DestroySpawned(); break;
    case engine::TouchPhase::Canceled: isObjectSelected = false; break;
    case engine::TouchPhase::Stationary: break;
    }
}

void TouchInputEffects::SpawnObject(engine::Vector3 position) {
    // ChangeEffect stores an index without checking it, so the range and the slot are tested here,
    // before the vector is read.
    if (i < 0 || i >= static_cast<int>(_particleEffect.size()) || !_particleEffect[static_cast<size_t>(i)]) {
        engine::Log::Error(engine::Str("TouchInputEffects: no touch effect ", i, " (", _particleEffect.size(), " set)"));
        return;
    }
    engine::Entity* e = engine::Instantiate(_particleEffect[static_cast<size_t>(i)].get(), transform());
    if (!e) return;
    e->transform()->SetPosition(position);
    // Replaces the earlier reference, so DestroySpawned reaches the newest object alone.
    spawnedObject = e;
    isObjectSelected = true;
}

void TouchInputEffects::MoveObject(engine::Vector3 position) {
    if (spawnedObject) spawnedObject->transform()->SetPosition(position);
}

void TouchInputEffects::DestroySpawned() {
    if (spawnedObject) engine::Destroy(spawnedObject.get());
}

void TouchInputEffects::ChangeEffect(int val) {
    if (val == -1) {
        const int count = static_cast<int>(_particleEffect.size());
        // With 3 effects, index 2 steps to (2 + 1) % 3 = 0; the count test keeps an empty list
        // from dividing by zero.
        i = count > 0 ? (i + 1) % count : 0;
    } else {
        i = val;
    }
}

}  // namespace ColoringGames
