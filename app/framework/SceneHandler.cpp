// app/framework/SceneHandler.cpp
#include "app/framework/SceneHandler.h"
#include <array>
#include <string_view>
#include <utility>
#include "app/framework/BgSounds.h"
#include "app/framework/Log.h"
#include "app/framework/PluginManager.h"
#include "app/framework/SceneTransitionEventHandler.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace VazeDuzOzadiv {
namespace {
const engine::ResetEntry reset{"app.scene-handler", engine::ResetPhase::Scene, [] { SceneHandler::sceneLoader = nullptr; }};
using ZorbelColoring::MainApp::Scripts::Common::BgSounds;

constexpr const char* LearnToDrawSelection = "Scene9_LearnToDrawSelection";
constexpr const char* SelectionScene = "Scene11_SelectionScene";
constexpr float LearnToDrawBackDelay = 1.0f;
constexpr float BackSlideSeconds = 0.5f;
constexpr float BackPunch = -0.1f;
constexpr float BackPunchSeconds = 0.5f;
constexpr int BackPunchVibrato = 1;
constexpr float BackPunchElasticity = 1.0f;
constexpr float PressedTintShare = 0.25f;

struct BackButtonHeight {
    std::string_view scene;
    float y;
};
constexpr std::array<BackButtonHeight, 5> BackButtonHeights = {{
    {"Scene13_CBNSelectionScene", -566},
    {"Scene3_ColoringSelectionScreen", -385},
    {"Scene14_DecorationSelectionScene", -497},
    {"Scene10_NeonColoringSelection", -388},
    {"Scene9_LearnToDrawSelection", -453},
}};
constexpr std::array<std::string_view, 6> ScenesWithoutBackButton = {
    "Scene1_HomeScreen", "Scene8_NeonColoringScreen", "Doodle Wheel",
    "Pixel Art",         "PixelArtGamePlay",          "Scene15_NailColoringGame"};

// A screen's reveal action that fails must not leave the app covered and untouchable.
void RunRevealAction(const engine::Object* owner, const std::function<void()>& action, const char* which) {
    if (action) engine::Guard(which, owner, action);
}
}  // namespace

std::optional<float> SceneHandler::BackButtonHeightFor(const std::string& sceneName) {
    for (const BackButtonHeight& h : BackButtonHeights)
        if (h.scene == sceneName) return h.y;
    return std::nullopt;
}

bool SceneHandler::HidesBackButton(const std::string& sceneName) {
    for (std::string_view s : ScenesWithoutBackButton)
        if (s == sceneName) return true;
    return false;
}

void SceneHandler::OnFirstFrame() {
    if (transitionObj) transitionObj->SetActive(true);
    _sceneStack.insert(_sceneStack.begin(), HomeScene);
    if (backbutton) {
        _backButtonRect = dynamic_cast<engine::RectTransform*>(backbutton->transform());
        _backButtonShadow = backbutton->entity()->GetComponent<engine::SoftShadow>();
    }
}

void SceneHandler::BlockTouch(bool block) {
    if (PluginManager::Instance) PluginManager::Instance->BlockTouch(block);
}

void SceneHandler::SetBackButtonActive(bool active) {
    if (backbutton) backbutton->entity()->SetActive(active);
}

void SceneHandler::EndBack() {
    _backInProgress = false;
    _backSwitch = 0;
    _stackBeforeBack.clear();
}

void SceneHandler::SwitchScene(const std::string& sceneName, bool autoReveal, float waitForSeconds) {
    // Checked before anything changes, so a bad name leaves the screen usable.
    if (!engine::SceneManager::Exists(sceneName)) {
        engine::Log::Error(engine::Str("SceneHandler: there is no scene named '", sceneName, "'"));
        return;
    }
    std::vector<std::string> stackBefore = _sceneStack;
    if (_sceneStack.empty() || _sceneStack.back() != sceneName) {
        _sceneStack.push_back(sceneName);
        engine::Log::Info(engine::Str("stack scene is : ", sceneName));
    }
    SetBackButtonActive(false);
    (void)waitForSeconds;
    StartRoutine(Load(sceneName, autoReveal, ++_switchCount, std::move(stackBefore)));
}

engine::Routine SceneHandler::LoadScene(std::string sceneName, bool autoReveal, float waitForSeconds) {
    (void)waitForSeconds;
    co_await Load(std::move(sceneName), autoReveal, ++_switchCount, _sceneStack);
}

engine::AsyncOperationPtr SceneHandler::StartLoad(const std::string& sceneName) {
    return sceneLoader ? sceneLoader(sceneName)
                       : engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Single);
}

engine::Routine SceneHandler::Load(std::string sceneName, bool autoReveal, uint64_t switchId,
                                   std::vector<std::string> stackBefore) {
    BlockTouch(true);
    if (transitionAnimator) transitionAnimator->Play(closeAnimLabel);
    co_await engine::Wait(TransitionSeconds);

    // From here a reveal belongs to this switch, also one the new scene starts while it is built.
    _loadingSwitch = switchId;
    engine::AsyncOperationPtr op = StartLoad(sceneName);
    if (!op) {
        engine::Log::Error(engine::Str("SceneHandler: loading '", sceneName, "' failed; staying on '",
                                       engine::SceneManager::GetActiveScene().name(), "'"));
        RestoreStack(switchId, std::move(stackBefore));
        // The closing transition covered the scene still loaded; uncover it and give touch back.
        RevealScene();
        co_return;
    }
    // Named before the co_await: see "Waits that capture" in engine/core/Routine.h.
    engine::WaitUntil untilLoaded = engine::Until([op] { return op->isDone(); });
    co_await untilLoaded;

    if (op->failed()) {
        // The engine has logged the builder's error. What it left is half a scene the stack does
        // not name, so the scene the stack names again is built in its place, still covered.
        RestoreStack(switchId, std::move(stackBefore));
        const std::string current = _sceneStack.back();
        engine::Log::Warning(engine::Str("SceneHandler: '", sceneName, "' could not be built; back to '", current, "'"));
        if (engine::SceneManager::GetActiveScene().name() != current) {
            if (engine::AsyncOperationPtr again = StartLoad(current)) {
                engine::WaitUntil untilRebuilt = engine::Until([again] { return again->isDone(); });
                co_await untilRebuilt;
            }
        }
        RevealScene();
        co_return;
    }

    Log::Print("Scene Loaded.");
    if (autoReveal) RevealScene();
}

void SceneHandler::RestoreStack(uint64_t switchId, std::vector<std::string> stackBefore) {
    // A back has already popped its entry: put back the stack it started from.
    const bool wasBack = _backInProgress && switchId == _backSwitch;
    _sceneStack = wasBack ? _stackBeforeBack : std::move(stackBefore);
    if (wasBack) EndBack();
}

std::shared_ptr<SceneHandler::SceneEvent> SceneHandler::RevealScene() {
    auto sceneEvent = std::make_shared<SceneEvent>();
    StartRoutine(OpenScene(sceneEvent));
    return sceneEvent;
}

engine::Routine SceneHandler::OpenScene(std::shared_ptr<SceneEvent> sceneEvent) {
    const std::string sceneName = engine::SceneManager::GetActiveScene().name();
    const uint64_t switchAtStart = _loadingSwitch;
    if (std::optional<float> y = BackButtonHeightFor(sceneName); y && _backButtonRect) {
        engine::Vector2 p = _backButtonRect->anchoredPosition();
        p.y = *y;
        _backButtonRect->SetAnchoredPosition(p);
    }

    co_await engine::Until([] { return SceneTransitionEventHandler::IsLoadAnimationComplete; });
    if (transitionAnimator) transitionAnimator->Play(revealAnimLabel);
    RunRevealAction(this, sceneEvent->OnStart, "reveal start action");
    co_await engine::Wait(TransitionSeconds);

    BlockTouch(false);
    // The back that led here is over once its target can be touched, whether the target asked
    // for this reveal while it was being built or later.
    if (_backInProgress && _backSwitch != 0 && switchAtStart >= _backSwitch) EndBack();
    if (!HidesBackButton(sceneName)) SetBackButtonActive(true);
    RunRevealAction(this, sceneEvent->OnEnd, "reveal end action");
}

engine::Routine SceneHandler::OnBack(engine::RoutineHandle waitBeforeSwitch) {
    if (_backInProgress) co_return;
    _backInProgress = true;
    _backSwitch = 0;
    _stackBeforeBack = _sceneStack;

    if (PluginManager::HideBannerAd) PluginManager::HideBannerAd();
    if (_backButtonRect) {
        engine::Ref<engine::RectTransform> rect = _backButtonRect;
        engine::Tweens::To<float>([rect] { return rect ? rect->anchoredPosition().y : 0.0f; },
                                  [rect](float y) {
                                      if (!rect) return;
                                      engine::Vector2 p = rect->anchoredPosition();
                                      p.y = y;
                                      rect->SetAnchoredPosition(p);
                                  },
                                  BackButtonRestY, BackSlideSeconds)
            ->SetTarget(rect.get())
            ->SetAlive([rect] { return static_cast<bool>(rect); });
    }
    if (PluginManager::Instance) PluginManager::Instance->PlaySound(CommonSound::backButton);

    if (engine::SceneManager::GetActiveScene().name() == HomeScene) {
        EndBack();
        co_return;
    }

    // A scene entered without a switch leaves a single entry: back then goes home.
    if (_sceneStack.size() > 1) {
        _sceneStack.pop_back();
    } else {
        _sceneStack.assign(1, HomeScene);
    }
    const std::string previous = _sceneStack.back();
    engine::Log::Info(engine::Str("node", previous));

    OnBackPressed.Raise();

    if (_backButtonShadow)
        _backButtonShadow->effectColor = engine::Color::Lerp(_backButtonShadow->effectColor, clickedColor, PressedTintShare);
    if (backbutton)
        engine::Tweens::PunchScale(backbutton->transform(), engine::Vector3(BackPunch, BackPunch, BackPunch),
                                   BackPunchSeconds, BackPunchVibrato, BackPunchElasticity);

    co_await engine::NextFrame();
    if (previous == SelectionScene && PluginManager::Instance) PluginManager::Instance->ChangeBgSound(BgSounds::MainBg);
    if (previous == LearnToDrawSelection) co_await engine::Wait(LearnToDrawBackDelay);

    // The scene going away may still be saving (a drawing's thumbnail); it goes only after that.
    if (waitBeforeSwitch.IsRunning()) {
        const float started = engine::Time::unscaledTime;
        engine::WaitUntil untilSaved = engine::Until([waitBeforeSwitch, started] {
            return !waitBeforeSwitch.IsRunning() || engine::Time::unscaledTime - started >= DelegateWaitSeconds;
        });
        co_await untilSaved;
        if (waitBeforeSwitch.IsRunning()) {
            engine::Log::Warning("SceneHandler: the scene's back routine did not end in time; leaving without it");
            // It belongs to the scene about to go: stop it before that scene's objects are freed.
            if (PluginManager::Instance) PluginManager::Instance->StopRoutine(waitBeforeSwitch);
        }
    }

    const uint64_t before = _switchCount;
    if (PluginManager::Instance) PluginManager::Instance->SwitchScene(previous, false, TransitionSeconds);
    else SwitchScene(previous, false, TransitionSeconds);
    if (_switchCount == before) {
        // Refused (the name is unknown): nothing changed on screen, so the stack goes back too.
        _sceneStack = _stackBeforeBack;
        EndBack();
    } else {
        _backSwitch = _switchCount;
    }

    if (_backButtonShadow)
        _backButtonShadow->effectColor = engine::Color::Lerp(clickedColor, normalColor, 0.5f);
}

}  // namespace VazeDuzOzadiv
