/*
 * While enabled, passes the menu's play click on as a finished play animation; disabling ends
 * that, but clips can still call the public methods.
 */
#include "app/foundation/uiscreens/AnimationEvent.h"
#include "app/foundation/uiscreens/MainMenuScreen.h"

namespace AppShell {

void AnimationEvent::OnEnabled() {
    UIScreen::OnEnabled();
    engine::Ref<AnimationEvent> self(this);
    _playClicked = MainMenuScreen::PlayButtonClickedAnimation.Add([self] {
        if (self) self->OnPlayAnimCompleted();
    });
}

void AnimationEvent::OnDisabled() {
    UIScreen::OnDisabled();
    _playClicked.Remove();
}

}  // namespace AppShell
