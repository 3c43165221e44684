// app/framework/SceneHandler.h
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "app/framework/SceneEvent.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Entity.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SoftShadow.h"

namespace VazeDuzOzadiv {

/// The main app's navigator, beside the facade on the persistent framework entity. Keeps a stack
/// of scene names (top = current), covers the screen, loads the next scene in place of the
/// current one and uncovers it when that scene asks, places the shared back button per scene and
/// runs the back routine.
///
/// Its routines run on the persistent entity and outlive the scenes they replace, so they reach
/// scene objects only through Refs.
class SceneHandler : public engine::Behaviour {
public:
    using SceneEvent = VazeDuzOzadiv::SceneEvent;

    static constexpr const char* HomeScene = "Scene1_HomeScreen";
    /// Every closing transition takes this long, whatever a caller passes for its seconds.
    static constexpr float TransitionSeconds = 0.5f;
    /// Longest the back routine waits for a scene delegate's back routine before switching.
    static constexpr float DelegateWaitSeconds = 10.0f;
    static constexpr float BackButtonRestY = -100.0f;

    // from the scene content
    engine::Ref<engine::Entity> transitionObj;
    engine::Ref<engine::Animator> transitionAnimator;
    std::string closeAnimLabel;
    std::string revealAnimLabel;
    engine::Ref<engine::Button> backbutton;
    engine::Color clickedColor{0, 0, 0, 0.25f};
    engine::Color normalColor{0, 0, 0, 0.5f};

    /// Raised by the back routine just before it switches scene. Screens add when enabled and
    /// remove when disabled.
    static inline engine::Event<> OnBackPressed;

    SceneHandler() = default;

    engine::Animator* TransitionAnimator() const { return transitionAnimator.get(); }
    void SetTransitionAnimator(engine::Animator* a) { transitionAnimator = a; }
    const engine::Ref<engine::Button>& Backbutton() const { return backbutton; }

    /// Pushes the name unless it is on top already, hides the back button and starts the load
    /// routine. A name the app does not know gives one logged error and changes nothing.
    void SwitchScene(const std::string& sceneName, bool autoReveal, float waitForSeconds);
    /// Covers the screen, loads the scene and, with autoReveal, reveals it. A load that fails
    /// once the screen is covered (no operation, or a builder that threw) puts the stack back and
    /// uncovers the scene the stack names, building it again first if the failed load replaced it.
    engine::Routine LoadScene(std::string sceneName, bool autoReveal, float waitForSeconds);
    /// Starts the reveal; its first step runs before this returns.
    std::shared_ptr<SceneEvent> RevealScene();
    engine::Routine OpenScene(std::shared_ptr<SceneEvent> sceneEvent);
    /// The back routine. waitBeforeSwitch, when running, is waited for (at most
    /// DelegateWaitSeconds, then stopped) before the switch, so a scene can finish saving before
    /// it goes. A back that starts while an earlier one has not yet reached its target (revealed
    /// with touch unblocked, or failed) ends at once.
    engine::Routine OnBack(engine::RoutineHandle waitBeforeSwitch = {});

    /// True from the start of a back until its target scene is revealed and touchable again, or
    /// its switch failed, or it ended without a switch.
    bool IsBackInProgress() const { return _backInProgress; }
    /// Bottom first; the last entry is the current scene.
    const std::vector<std::string>& sceneStack() const { return _sceneStack; }

    /// Back-button height set on the reveal of a scene, if that scene has one.
    static std::optional<float> BackButtonHeightFor(const std::string& sceneName);
    /// Scenes that keep the back button hidden after their reveal.
    static bool HidesBackButton(const std::string& sceneName);

    /// Starts a scene load; the engine's single-mode load unless a test puts another here. A
    /// loader that gives no operation counts as a failed load.
    using SceneLoader = std::function<engine::AsyncOperationPtr(const std::string& sceneName)>;
    static inline SceneLoader sceneLoader;

protected:
    void OnFirstFrame() override;

private:
    void BlockTouch(bool block);
    void SetBackButtonActive(bool active);
    void EndBack();
    engine::AsyncOperationPtr StartLoad(const std::string& sceneName);
    engine::Routine Load(std::string sceneName, bool autoReveal, uint64_t switchId,
                         std::vector<std::string> stackBefore);
    void RestoreStack(uint64_t switchId, std::vector<std::string> stackBefore);

    engine::Fresh<engine::Ref<engine::RectTransform>> _backButtonRect;
    engine::Fresh<engine::Ref<engine::SoftShadow>> _backButtonShadow;
    engine::Fresh<std::vector<std::string>> _sceneStack;

    // Switches are numbered so that a reveal knows whether it belongs to the back's target.
    engine::Fresh<uint64_t> _switchCount{0};
    engine::Fresh<uint64_t> _loadingSwitch{0};  // the switch whose scene load started last
    engine::Fresh<bool> _backInProgress{false};
    engine::Fresh<uint64_t> _backSwitch{0};  // 0 while the running back has not switched yet
    engine::Fresh<std::vector<std::string>> _stackBeforeBack;
};

}  // namespace VazeDuzOzadiv
