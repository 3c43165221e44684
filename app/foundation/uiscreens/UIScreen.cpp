/*
 * Turns enabling and disabling into open and close reports, and passes switch requests to the
 * controller found at creation. Derived screens that override these hooks must call the base
 * versions, or the lookup and the reports are lost.
 */
#include "app/foundation/uiscreens/UIScreen.h"
#include "app/foundation/uiscreens/UIController.h"
#include "engine/core/Log.h"

namespace AppShell {

// The destructor is pure virtual but still needs a body, because derived destructors call it.
UIScreen::~UIScreen() = default;

void UIScreen::OnCreated() { uiController = GetComponentInParent<UIController>(true); }

void UIScreen::OnEnabled() { OpenScreen(); }

void UIScreen::OnDisabled() { CloseScreen(); }

void UIScreen::OpenScreen() { UIScreenEvent.Raise(UIEvent::OpenScreen, this); }

void UIScreen::CloseScreen() { UIScreenEvent.Raise(UIEvent::CloseScreen, this); }

void UIScreen::SendUIEvent(UIEvent uiEvent, UIScreen* screen) { UIScreenEvent.Raise(uiEvent, screen); }

void UIScreen::SwitchTo(UIScreenType type) {
    if (!uiController) {
        engine::Log::Error("UIScreen: " + name() + " has no UIController among its parents");
        return;
    }
    uiController->SwitchScreen(type);
}

}  // namespace AppShell
