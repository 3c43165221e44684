// The particle brush: while the pointer is held off the UI it stamps the chosen particle effect
// under it, at most once per _effectSpawnDelay (0.1 s), so a held drag leaves about ten a second.
//
// - The effect is chosen by the plate under the palette's magnifier: the plate's name, a decimal
//   number, is the effect's index. A name that is not a number, or a negative one, is ignored
//   (the magnifier repeats it ten times a second); an index past the end resets to 0 with a log
//   line at the next stamp.
// - Every stamped effect is kept in _spawnedObjects until DeleteAllEffects.
#pragma once
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace ColoringGames {

class ColorPlateScript;

class ParticlBrushManager : public engine::Behaviour {
public:
    static constexpr float SnapSeconds = 0.5f;

    // from the scene content
    std::vector<engine::Ref<engine::Entity>> _particleEffects;
    engine::Ref<engine::Entity> _spawnedObjectsParent;
    float _effectSpawnDelay = 0.1f;

    int _currentParticleEffect = 0;
    std::vector<engine::Ref<engine::Entity>> _spawnedObjects;
    engine::Vector2 mousePos;
    bool canSpawnEffects = true;

    // from the scene content
    engine::Ref<engine::RectTransform> rect1;
    engine::Ref<engine::ScrollRect> scrollRect;

    void SelectParticleEffect(int value) { _currentParticleEffect = value; }
    void DeleteAllEffects();
    /// Bound to the palette buttons: lines the button selected last up with rect1.
    void SnapTo();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    engine::Routine SpawnDelay();
    void OnPlate(ColorPlateScript* plate);

    engine::Fresh<engine::Subscription> _plates;
};

}  // namespace ColoringGames
