// Puts a particle object under the finger: a new one when the finger touches down and, once one
// is placed, one more each frame the finger moves; the last one goes when the finger lifts.
//
// The first touch is read only when there is one. On the desktop a mouse press is touch 0 (the
// input plays a phone), so the mouse drives the effect through that emulated touch.
#pragma once
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventSystem.h"

namespace ColoringGames {

class TouchInputEffects : public engine::Behaviour {
public:
    // from the scene content
    std::vector<engine::Ref<engine::Entity>> _particleEffect;
    float distFromCam = 10;
    engine::Ref<engine::EventSystem> m_EventSystem;

    engine::Ref<engine::Entity> spawnedObject;
    bool isObjectSelected = false;
    int i = 0;

    /// -1 steps to the next effect, wrapping to 0 after the last; any other value is the index.
    void ChangeEffect(int val);
    void SpawnObject(engine::Vector3 position);
    void MoveObject(engine::Vector3 position);
    void DestroySpawned();

protected:
    void OnFrame() override;
};

}  // namespace ColoringGames
