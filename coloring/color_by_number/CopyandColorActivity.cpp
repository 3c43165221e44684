/*
 * Runs one activity at a time: LoadGameTemplate instantiates a template by key under this entity,
 * reveals the scene and, a second later, gathers its parts and pencils into match2 and pensils.
 * From then on OnFrame compares the colored count, which arrives through SetCounter, with the
 * template's own total and starts MiniGameOver once it is reached. NextActivity goes through
 * Switch, which clears this state before it loads again. _isLoading keeps NextActivity from
 * starting another switch during the slide-out or the load.
 */
#include "coloring/color_by_number/CopyandColorActivity.h"

#include "app/framework/PluginManager.h"
#include "coloring/color_by_number/ColorPaletteTap.h"
#include "coloring/color_by_number/ColorTap.h"
#include "coloring/color_by_number/ColoringCharacterHandler.h"
#include "coloring/color_by_number/CopyColorGame.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace _Wombrel::ColorByNumber::Scripts {

using VazeDuzOzadiv::PluginManager;

namespace {
constexpr float MatchDelay = 1;
constexpr float GameOverWait = 1;
/// Where the finished picture slides to: off the left edge of the reference screen.
constexpr float ExitX = -15.36f;
}  // namespace

// The pencil event is shared through the class, so the subscription lasts only while this
// component is enabled; OnDisabled drops it together with the captured pointer.
void CopyandColorActivity::OnEnabled() {
    _picked = ColorPaletteTap::selectedColor.Add([this](ColorNames n) { ColorPaletteTapOnselectedColor(n); });
}

void CopyandColorActivity::OnDisabled() { _picked.Remove(); }

void CopyandColorActivity::OnFirstFrame() {
    _camera = engine::Camera::main();
    HandleParticle(false);
    if (!activityKeys.empty()) StartRoutine(LoadGameTemplate(activityKeys[0]));
}

void CopyandColorActivity::OnFrame() {
    if (engine::Input::GetMouseButtonDown(0) && particleSystem) {
        if (!_camera) _camera = engine::Camera::main();
        if (_camera) {
            engine::Vector3 p = _camera->ScreenToWorldPoint(engine::Input::mousePosition());
            p.z = 0;
            particleSystem->transform()->SetPosition(p);
            particleSystem->Emit(6);
        }
    }
    // match2 stays empty until GetMatchingList runs, so a template still being set up cannot count
    // as finished. With 5 parts, the frame that finds _counter at 5 sets _over first, and later
    // frames no longer start MiniGameOver.
    if (!_over && _game && !match2.empty() && _counter >= _game->counter) {
        _over = true;
        StartRoutine(MiniGameOver());
    }
}

engine::Routine CopyandColorActivity::LoadGameTemplate(std::string key) {
    const float start = engine::Time::realtimeSinceStartup;
    engine::Log::Info(engine::Str("Loading ", key, " at ", start));
    _isLoading = true;
    _loadTemplateOperation = PluginManager::Instance
                                 ? PluginManager::Instance->LoadAsset<engine::TemplateAsset>(key)
                                 : engine::AssetHandle<std::shared_ptr<engine::TemplateAsset>>{};
    if (_loadTemplateOperation.value().IsValid()) co_await _loadTemplateOperation.value().operation();
    _isLoading = false;
    const auto& handle = _loadTemplateOperation.value();
    engine::Entity* instance = handle.Status() == engine::AsyncStatus::Succeeded && handle.Result()
                                   ? engine::Templates::Instantiate(handle.Result()->key, transform())
                                   : nullptr;
    // On a failed load _activity and _game stay null, which keeps the completion check off.
    // _isLoading is already false and _index already names the failed key, so NextActivity moves
    // on from there.
    if (!instance) {
        engine::Log::Error(engine::Str("CopyandColorActivity: no activity template ", key));
        if (PluginManager::Instance) PluginManager::Instance->BlockTouch(false);
        co_return;
    }
    engine::Log::Info(engine::Str("Prefab loaded. Time: ", engine::Time::realtimeSinceStartup));
    engine::Log::Info(engine::Str("Duration = ", engine::Time::realtimeSinceStartup - start));
    _activity = instance;
    _game = instance->GetComponentInChildren<CopyandColor::Scripts::CopyColorGame>();
    // The zero-second step puts the palette at 200 before the slide, which then takes two seconds
    // to bring it to -100.
    if (auto* scroll = instance->GetComponentInChildren<engine::ScrollRect>())
        if (auto* rt = dynamic_cast<engine::RectTransform*>(scroll->transform()))
            engine::Sequence::Create()
                ->Append(engine::Tweens::AnchorPosX(rt, PaletteStartX, 0))
                ->Append(engine::Tweens::AnchorPosX(rt, PaletteShownX, PaletteSlideSeconds));
    if (PluginManager::Instance) PluginManager::Instance->RevealScene();
    co_await engine::Wait(MatchDelay);
    GetMatchingList();
}

void CopyandColorActivity::GetMatchingList() {
    match2.clear();
    pensils.clear();
    ColorTap::GetMatchingList(*entity(), match2, pensils);
}

// The picked number is not used: a pick acts on the whole of match2, which is still empty for the
// first second after the reveal.
void CopyandColorActivity::ColorPaletteTapOnselectedColor(ColorNames) { ColorTap::EnableUncoloredParts(match2); }

void CopyandColorActivity::HandleParticle(bool on) {
    for (const auto& e : particleSystems)
        if (e) e->SetActive(on);
}

engine::Routine CopyandColorActivity::MiniGameOver() {
    engine::Log::Info("mini game over");
    // The palette slides away, as at the end of a color-by-number picture.
    if (auto* handler = _activity ? _activity->GetComponent<ColoringCharacterHandler>() : nullptr) {
        handler->isGameOver = true;
        handler->TweenColorPalette();
    }
    HandleParticle(true);
    Play(victory);
    OnComplete.Raise();
    co_await engine::Wait(GameOverWait);
}

void CopyandColorActivity::NextActivity() {
    if (activityKeys.empty() || _isLoading) return;
    if (PluginManager::Instance) PluginManager::Instance->PlaySound(VazeDuzOzadiv::CommonSound::ButtonClick);
    // The remainder wraps the index: with 3 keys, 2 leads to (2 + 1) % 3 = 0. A single key loads
    // itself again.
    StartRoutine(Switch((_index + 1) % static_cast<int>(activityKeys.size())));
}

engine::Routine CopyandColorActivity::Switch(int index) {
    _isLoading = true;
    HandleParticle(false);
    if (engine::Entity* old = _activity.get()) {
        _activity = nullptr;
        float d = 0;
        // PlayExitAnimation gives the seconds to wait for the slide; without a handler the picture
        // is destroyed and d stays 0.
        if (auto* handler = old->GetComponent<ColoringCharacterHandler>()) d = handler->PlayExitAnimation(ExitX);
        else engine::Destroy(old);
        co_await engine::Wait(d);
    }
    _index = index;
    // A count left from the last picture could reach the new total as soon as match2 fills, so it
    // returns to zero before the load.
    _counter = 0;
    _selected = ColorNames::None;
    _over = false;
    _game = nullptr;
    match2.clear();
    pensils.clear();
    co_await StartRoutine(LoadGameTemplate(activityKeys[static_cast<size_t>(index)]));
}

void CopyandColorActivity::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip && PluginManager::Instance) PluginManager::Instance->PlaySound(clip);
}

void CopyandColorActivity::PlayColorTap() { Play(colorTap); }
void CopyandColorActivity::PlaySelectButton() { Play(selectButton); }

}  // namespace _Wombrel::ColorByNumber::Scripts
