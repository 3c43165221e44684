/*
 * Runs the path from the play button to the level selection. A click raises
 * PlayButtonClickedAnimation, AnimationEvent answers with playButtonAnimCompleted, and the handler
 * added on enable switches screens. Without an AnimationEvent to report the end, the menu stays
 * open.
 */
#include "app/foundation/uiscreens/MainMenuScreen.h"
#include "app/foundation/uiscreens/AnimationEvent.h"

namespace AppShell {

namespace {
constexpr const char* PlayTrigger = "Play";
}  // namespace

void MainMenuScreen::OnCreated() {
    UIScreen::OnCreated();
    engine::Ref<MainMenuScreen> self(this);
    if (playButton) {
        playButton->onClick.Add([self] {
            if (self) self->OnPlayClicked();
        });
        // Stays null when the button has no animator; the click is then announced without a
        // trigger.
        _playButtonAnimator = playButton->GetComponent<engine::Animator>();
    }
    if (rateUsButton)
        rateUsButton->onClick.Add([self] {
            if (self) self->OnRateUsClicked();
        });
}

void MainMenuScreen::OnEnabled() {
    UIScreen::OnEnabled();
    engine::Ref<MainMenuScreen> self(this);
    _animCompleted = AnimationEvent::playButtonAnimCompleted.Add([self] {
        if (self) self->SwitchTo(UIScreenType::LevelSelectionScreen);
    });
}

void MainMenuScreen::OnDisabled() {
    UIScreen::OnDisabled();
    _animCompleted.Remove();
}

void MainMenuScreen::OnFirstFrame() {
    UIScreen::OnFirstFrame();
    PlayBackgroundMusic.Raise();
}

void MainMenuScreen::OnPlayClicked() {
    // The trigger goes first: an enabled AnimationEvent answers the raise at once, and this screen
    // may already be hidden when it returns.
    if (_playButtonAnimator) _playButtonAnimator->SetTrigger(PlayTrigger);
    PlayButtonClickedAnimation.Raise();
}

}  // namespace AppShell
