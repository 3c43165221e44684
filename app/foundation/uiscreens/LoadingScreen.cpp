/*
 * Waits for the static loading-finished event and then asks its controller for the main menu. The
 * subscription lasts only while the screen is enabled, so a hidden loading screen can't switch the
 * menu.
 */
#include "app/foundation/uiscreens/LoadingScreen.h"
#include "app/foundation/uiscreens/AnimationEvent.h"

namespace AppShell {

namespace {
constexpr float PlaySoundDelay = 0.01f;
}  // namespace

void LoadingScreen::OnCreated() {
    UIScreen::OnCreated();
    engine::Ref<LoadingScreen> self(this);
    // The Ref is tested when the delay ends, since the screen may be gone by then.
    Invoke([self] { if (self) self->PlaySound(); }, PlaySoundDelay, "PlaySound");
}

void LoadingScreen::OnEnabled() {
    UIScreen::OnEnabled();
    engine::Ref<LoadingScreen> self(this);
    _loadingDone = AnimationEvent::loadingAnimCompleted.Add([self] {
        if (self) self->SwitchTo(UIScreenType::MainMenu);
    });
}

void LoadingScreen::OnDisabled() {
    UIScreen::OnDisabled();
    _loadingDone.Remove();
}

}  // namespace AppShell
