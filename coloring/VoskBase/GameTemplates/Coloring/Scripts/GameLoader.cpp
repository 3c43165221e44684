// coloring/VoskBase/GameTemplates/Coloring/Scripts/GameLoader.cpp
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/GameLoader.h"
#include <algorithm>
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"

namespace VoskBase::Core::GameTemplates::Coloring {

void GameLoader::OnFirstFrame() {
    // Remembered before the additive load, so that the scene unloaded at the end is the loader's
    // own.
    currentScene = engine::SceneManager::GetActiveScene();
    StartRoutine(LoadAsync());
}

void GameLoader::isNew(bool value) {
    _selectedNewOrLoad = true;
    engine::Prefs::SetInt(NewOrLoadKey, value ? 0 : 1);
}

void GameLoader::SetBar(float value) {
    if (progressSlider) progressSlider->SetValue(value);
}

// Unscaled time keeps the limit running even when the game's time scale is 0.
bool GameLoader::TimedOut() const { return engine::Time::unscaledTime - _loadStartedAt >= MaxWaitSeconds; }

engine::Routine GameLoader::LoadAsync() {
    co_await engine::Until([this] { return bool(_selectedNewOrLoad); });

    engine::Prefs::SetInt(SceneLoadedKey, 0);
    // The clock starts after the choice, so time spent choosing does not count. Both waits share
    // it: a scene load of 15 s leaves 5 s for WaitForTask.
    _loadStartedAt = engine::Time::unscaledTime;
    asyncOperation = engine::SceneManager::LoadSceneAsync(sceneToLoad, engine::LoadSceneMode::Additive);
    if (!asyncOperation) co_return;  // an unknown scene is logged by the engine; the loader stays

    while (!asyncOperation->isDone() && !TimedOut()) {
        // The engine reports at most 0.9 until the scene is in: this half of the bar is 0..50.
        SetBar(std::clamp(asyncOperation->progress() / 0.9f, 0.0f, 1.0f) * 50);
        co_await engine::NextFrame();
    }
    co_await WaitForTask();
    // Reached after a timeout as well as after success, since WaitForTask returns in both cases.
    engine::SceneManager::UnloadSceneAsync(currentScene.value().name());
}

engine::Routine GameLoader::WaitForTask() {
    while (true) {
        // Read before the timeout test, so a 100 that arrives on the last frame still counts as
        // ready and logs no error.
        const int loaded = engine::Prefs::GetInt(SceneLoadedKey);
        if (loaded == 100) co_return;
        if (TimedOut()) {
            engine::Log::Error(engine::Str("GameLoader: '", sceneToLoad, "' did not get ready within ", MaxWaitSeconds,
                                           " s (SceneLoaded ", loaded, "); showing it as it is"));
            co_return;
        }
        // The division is between integers: 45 gives 22 + 50 = 72.
        SetBar(static_cast<float>(loaded / 2 + 50));
        co_await engine::NextFrame();
    }
}

}  // namespace VoskBase::Core::GameTemplates::Coloring
