// app/foundation/uiscreens/MainMenuScreen.h
#pragma once
#include "app/foundation/uiscreens/UIScreen.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"

namespace AppShell {

/// The menu's first screen. Play sets the play button's "Play" trigger and announces the click;
/// the level selection opens when AnimationEvent reports the play animation done.
class MainMenuScreen : public UIScreen {
public:
    static inline engine::Event<> PlayButtonClickedAnimation;
    static inline engine::Event<> PlayBackgroundMusic;

    // from the scene content
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> rateUsButton;

    MainMenuScreen() = default;

    /// The animator of playButton's object, taken when the screen is created.
    engine::Animator* playButtonAnimator() const { return _playButtonAnimator.get(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;

private:
    void OnPlayClicked();
    void OnRateUsClicked() {}

    engine::Fresh<engine::Ref<engine::Animator>> _playButtonAnimator;
    engine::Fresh<engine::Subscription> _animCompleted;
};

}  // namespace AppShell
