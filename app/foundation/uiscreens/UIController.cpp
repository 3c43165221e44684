/*
 * Keeps the listed screens' visibility and the current and previous references in step, and relays
 * each screen's events to one static event. Screens request changes through SwitchScreen, which
 * reports the type left before the type asked for.
 */
#include "app/foundation/uiscreens/UIController.h"
#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

namespace AppShell {

void UIController::OnEnabled() {
    _relays.clear();
    for (ScreenType& entry : screens) {
        if (!entry.uIScreen) continue;
        engine::Ref<UIController> self(this);
        _relays.push_back(entry.uIScreen->UIScreenEvent.Add([self](UIEvent e, UIScreen* s) {
            if (self) self->S_UIScreenEvent(e, s);
        }));
    }
    // The list decides a screen's type; a screen listed under two types keeps the later one, which
    // SwitchScreen then reports on leaving.
    for (ScreenType& entry : screens)
        if (entry.uIScreen) entry.uIScreen->SetScreenType(entry.uiScreenType);
}

void UIController::OnDisabled() {
    for (engine::Subscription& s : _relays) s.Remove();
    _relays.clear();
}

void UIController::OnFirstFrame() { SetDefault(); }

void UIController::OnFrame() {
    if (engine::Input::GetKeyDown(engine::BackKey)) SetDefault();
}

void UIController::SetDefault() {
    for (ScreenType& entry : screens)
        if (entry.uIScreen) entry.uIScreen->entity()->SetActive(false);
    // Shown last, so it ends up visible even if it is also in the list.
    if (alwaysActiveScreen) alwaysActiveScreen->entity()->SetActive(true);
}

void UIController::SwitchScreen(UIScreenType screenType) {
    // With no current screen, as on the first switch, no previous type is reported. From MainMenu
    // to Level1, listeners get MainMenu, then Level1.
    if (UIScreen* current = CurrentScreen()) {
        const UIScreenType leaving = current->screentype;
        current->entity()->SetActive(false);
        _previous = current;
        PreviouScreenEvent.Raise(leaving);
    }
    UIScreen* found = nullptr;
    if (screenType != UIScreenType::None) {
        for (ScreenType& entry : screens) {
            if (entry.uiScreenType != screenType) continue;
            found = entry.uIScreen.get();
            if (found) found->entity()->SetActive(true);
            // The search ends at the first matching entry even if its screen is missing; nothing
            // is shown then.
            break;
        }
    }
    _current = found;
    CurrentScreenEvent.Raise(screenType);
}

void UIController::S_UIScreenEvent(UIEvent uiEvent, UIScreen* screen) { OnUIScreenEvent.Raise(uiEvent, screen); }

}  // namespace AppShell
