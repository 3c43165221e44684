// app/foundation/uiscreens/UIScreen.h
#pragma once
#include "app/foundation/uiscreens/UIScreenType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace AppShell {

class UIController;

/// One panel of a menu, on a child object of its UIController: showing its object opens it,
/// hiding it closes it, and both are reported through UIScreenEvent, which the controller relays.
class UIScreen : public engine::Behaviour {
public:
    /// The signature of UIScreenEvent's handlers.
    using UIScreenDelegate = void(UIEvent, UIScreen*);

    engine::Event<UIEvent, UIScreen*> UIScreenEvent;
    /// Found in the parent objects when the screen is created.
    engine::Ref<UIController> uiController;
    /// Given by the controller.
    UIScreenType screentype = UIScreenType::None;

    ~UIScreen() override = 0;

    virtual void OpenScreen();
    virtual void CloseScreen();
    virtual void SendUIEvent(UIEvent uiEvent, UIScreen* screen);
    void SetScreenType(UIScreenType type) { screentype = type; }

protected:
    UIScreen() = default;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override {}

    /// Asks the controller for another screen; a screen outside any controller reports that and
    /// changes nothing.
    void SwitchTo(UIScreenType type);
};

}  // namespace AppShell
