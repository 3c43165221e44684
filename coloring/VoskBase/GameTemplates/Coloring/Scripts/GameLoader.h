// coloring/VoskBase/GameTemplates/Coloring/Scripts/GameLoader.h
// The small loader scene in front of a tap-to-fill coloring scene: the child picks a new or the
// saved picture, the coloring scene is loaded beside the loader, one bar shows the whole wait,
// and the loader unloads itself once the coloring scene says it is ready.
//
// Rules:
// - Nothing loads until isNew is called; "NewOrLoad" carries the choice (0 new, 1 saved).
// - The bar runs 0..50 with the engine's scene load, then 50..100 with "SceneLoaded", the
//   coloring scene's own preparation (SceneLoaded div 2 + 50).
// - "SceneLoaded" is set to 0 before the load starts, so whatever the coloring scene writes while
//   it prepares (100 on its first frame, for a page with nothing to prepare) is never overwritten.
// - The wait is bounded: MaxWaitSeconds (unscaled) after the load started without "SceneLoaded"
//   reaching 100, the loader logs an error and unloads itself all the same, leaving the coloring
//   scene showing as far as it got.
#pragma once
#include <string>
#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/Slider.h"

namespace VoskBase::Core::GameTemplates::Coloring {

class GameLoader : public engine::Behaviour {
public:
    static constexpr const char* NewOrLoadKey = "NewOrLoad";
    static constexpr const char* SceneLoadedKey = "SceneLoaded";
    static constexpr float MaxWaitSeconds = 20;

    // from the scene content
    engine::Ref<engine::Slider> progressSlider;
    std::string sceneToLoad;

    GameLoader() = default;

    /// The new (true) and saved (false) picture buttons.
    void isNew(bool value);

    engine::Routine LoadAsync();
    engine::Routine WaitForTask();

protected:
    void OnFirstFrame() override;

private:
    void SetBar(float value);
    bool TimedOut() const;

    engine::Fresh<engine::AsyncOperationPtr> asyncOperation;
    engine::Fresh<engine::Scene> currentScene;
    engine::Fresh<bool> _selectedNewOrLoad{false};
    engine::Fresh<float> _loadStartedAt{0.0f};
};

}  // namespace VoskBase::Core::GameTemplates::Coloring
