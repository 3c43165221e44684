/*
 * Two inputs meet here: plates reported by MagniFierCaster set the current effect index, and the
 * held pointer makes OnFrame stamp the effect at that index. SpawnDelay paces the stamps through
 * canSpawnEffects. The subscription lives from OnEnabled to OnDisabled, so the index follows the
 * palette only while the component is enabled. SnapTo works apart from this and only scrolls the
 * palette.
 */
#include "coloring/palettes/ParticlBrushManager.h"
#include <charconv>
#include "app/framework/PluginManager.h"
#include "coloring/palettes/ColorPlateScript.h"
#include "coloring/palettes/MagniFierCaster.h"
#include "coloring/palettes/PointerOverUi.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace ColoringGames {
namespace {

/// A plate's name as an effect index: a whole decimal number, not negative.
bool PlateIndex(const std::string& name, int& index) {
    int value = 0;
    const char* end = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(name.data(), end, value);
    // Both tests are needed, because from_chars stops quietly at the first foreign character: "12"
    // gives 12, but "12a" also parses as 12 with ptr short of the end. An empty name or one too
    // large for int sets ec. On failure index stays as it was.
    if (ec != std::errc{} || ptr != end || value < 0) return false;
    index = value;
    return true;
}

}  // namespace

void ParticlBrushManager::OnEnabled() {
    // The event is static and the lambda holds a bare this, so the subscription must be removed
    // before the component goes away.
    _plates = MagniFierCaster::OnColorPlateSelcted.Add([this](ColorPlateScript* p) { OnPlate(p); });
}

void ParticlBrushManager::OnDisabled() { _plates.Remove(); }

void ParticlBrushManager::OnPlate(ColorPlateScript* plate) {
    if (!plate) return;
    PlateIndex(plate->name(), _currentParticleEffect);
}

void ParticlBrushManager::OnFrame() {
    if (PointerOverUi() || !engine::Input::GetMouseButton(0) || !canSpawnEffects) return;
    // Started before the effect is looked up, so an attempt that finds no effect also uses up the
    // delay and its log line is not repeated every frame.
    StartRoutine(SpawnDelay());
    if (engine::Camera* cam = engine::Camera::main()) {
        const engine::Vector3 world = cam->ScreenToWorldPoint(engine::Input::mousePosition());
        mousePos = {world.x, world.y};
    }
    const bool inRange = _currentParticleEffect >= 0 &&
                         _currentParticleEffect < static_cast<int>(_particleEffects.size());
    engine::Entity* effect = inRange ? _particleEffects[static_cast<size_t>(_currentParticleEffect)].get() : nullptr;
    if (!effect) {
        engine::Log::Info("Particle effect not set, retting to zero");
        _currentParticleEffect = 0;
        return;
    }
    engine::Transform* parent = _spawnedObjectsParent ? _spawnedObjectsParent->transform() : nullptr;
    engine::Entity* spawned = engine::Instantiate(effect, parent);
    if (!spawned) return;
    // The effect keeps the rotation it was authored with; only the position comes from the
    // pointer, with z fixed at 0.
    spawned->transform()->SetPositionAndRotation({mousePos.x, mousePos.y, 0}, effect->transform()->rotation());
    _spawnedObjects.emplace_back(spawned);
}

engine::Routine ParticlBrushManager::SpawnDelay() {
    canSpawnEffects = false;
    co_await engine::Wait(_effectSpawnDelay);
    canSpawnEffects = true;
}

void ParticlBrushManager::DeleteAllEffects() {
    engine::Log::Info("Delete all effects");
    for (auto& e : _spawnedObjects)
        if (e) engine::Destroy(e.get());
}

void ParticlBrushManager::SnapTo() {
    using VazeDuzOzadiv::PluginManager;
    if (PluginManager::Instance) PluginManager::Instance->PlaySound(VazeDuzOzadiv::CommonSound::ButtonClick);
    engine::EventSystem* events = engine::EventSystem::current();
    engine::Entity* selected = events ? events->currentSelectedGameObject() : nullptr;
    if (!selected || !rect1 || !scrollRect || !scrollRect->content) return;
    engine::RectTransform* content = scrollRect->content.get();
    // The gap is measured in the world and moved in the content's own parent space.
    const engine::Vector3 gap{0, selected->transform()->position().y - rect1->position().y, 0};
    const engine::Transform* parent = content->parent();
    const float dy = parent ? parent->InverseTransformVector(gap).y : gap.y;
    // With an unscaled parent, a selected button at y 3 and rect1 at y 5 give dy = -2, so content
    // at 100 glides to 102 and carries the button up to 5.
    engine::Tweens::AnchorPosY(content, content->anchoredPosition().y - dy, SnapSeconds);
}

}  // namespace ColoringGames
