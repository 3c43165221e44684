/*
 * Runs scene loads as routines that show a background, follow the load's progress on a slider and
 * then hide the background. Both public load calls start a routine that stores its operation in
 * the static asyncLoad, and FollowLoad polls that handle once per frame. The plain load then waits
 * a fixed delay, while the preload waits for a flag set from outside.
 */
#include "app/foundation/loaders/SceneController.h"
#include <algorithm>
#include "app/foundation/loaders/KeepFirst.h"
#include "engine/core/Reset.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace AppShell {

namespace {
// A load reports 0.9 as the last step before it is done.
constexpr float LoadedShare = 0.9f;
constexpr float HideDelay = 0.1f;

// The handle is static and outlives any one controller, so it is cleared through a reset entry.
const engine::ResetEntry reset{"app.sceneController", engine::ResetPhase::Services,
                               [] { SceneController::asyncLoad.reset(); }};
}  // namespace

// A progress of 0.45 gives 0.5; a finished 1.0 would give about 1.11 and is clamped to 1.
float SceneController::SliderValue(float progress) { return std::clamp(progress / LoadedShare, 0.0f, 1.0f); }

void SceneController::OnCreated() { KeepFirst(Instance, this); }

void SceneController::EnableLoadingScreen() {
    if (loadingBG) loadingBG->SetActive(true);
}

void SceneController::LoadSceneAsync(const std::string& sceneName) {
    EnableLoadingScreen();
    StartRoutine(LoadRoutine(sceneName));
}

void SceneController::PreloadSceneAsync(const std::string& sceneName) {
    EnableLoadingScreen();
    _sceneNameVal = sceneName;
    StartRoutine(PreloadRoutine(sceneName));
}

engine::Routine SceneController::FollowLoad() {
    while (true) {
        // Read again on each pass, so a load started meanwhile is the one followed from the next
        // frame on.
        const engine::AsyncOperationPtr load = asyncLoad;
        if (!load || load->isDone()) co_return;
        if (loadSlider) loadSlider->SetValue(SliderValue(load->progress()));
        co_await engine::NextFrame();
    }
}

// The name is taken by value because the routine resumes after the caller's string may be gone.
engine::Routine SceneController::LoadRoutine(std::string sceneName) {
    co_await engine::EndOfFrame();
    asyncLoad = engine::SceneManager::LoadSceneAsync(sceneName);
    co_await FollowLoad();
    co_await engine::Wait(HideDelay);
    if (loadingBG) loadingBG->SetActive(false);
}

engine::Routine SceneController::PreloadRoutine(std::string sceneName) {
    asyncLoad = engine::SceneManager::LoadSceneAsync(sceneName);
    co_await FollowLoad();
    engine::Ref<SceneController> self(this);
    // The Ref is tested before the flag, so a destroyed controller ends the wait without its flag
    // being read.
    engine::WaitUntil released = engine::Until([self] { return !self || self->_canLoadScene; });
    co_await released;
    if (loadingBG) loadingBG->SetActive(false);
}

}  // namespace AppShell
