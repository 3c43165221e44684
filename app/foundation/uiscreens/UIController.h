// app/foundation/uiscreens/UIController.h
#pragma once
#include <vector>
#include "app/foundation/uiscreens/UIScreen.h"
#include "app/foundation/uiscreens/UIScreenType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace AppShell {

/// An entry of the controller's list: which screen stands for a type.
struct ScreenType {
    UIScreenType uiScreenType = UIScreenType::None;
    engine::Ref<UIScreen> uIScreen;
};

/// Shows one of its screens at a time, plus one that is always shown.
///
/// - Its first frame and the back key hide every listed screen and show the always-active one;
///   neither clears CurrentScreen, so the next switch hides that screen again and reports it as
///   the previous one.
/// - SwitchScreen with a type no entry has (or None) hides the current screen and leaves none
///   shown; with two entries of one type only the first is ever shown.
class UIController : public engine::Behaviour {
public:
    /// Every event of every screen of every controller.
    static inline engine::Event<UIEvent, UIScreen*> OnUIScreenEvent;
    /// The type of the screen being left.
    static inline engine::Event<UIScreenType> PreviouScreenEvent;
    /// The type asked for, also when no screen has it.
    static inline engine::Event<UIScreenType> CurrentScreenEvent;

    // from the scene content
    engine::Ref<UIScreen> alwaysActiveScreen;
    std::vector<ScreenType> screens;

    UIController() = default;

    UIScreen* PreviousScreen() const { return _previous.get(); }
    void PreviousScreen(UIScreen* screen) { _previous = screen; }
    UIScreen* CurrentScreen() const { return _current.get(); }
    void CurrentScreen(UIScreen* screen) { _current = screen; }

    void SetDefault();
    void SwitchScreen(UIScreenType screenType);
    void S_UIScreenEvent(UIEvent uiEvent, UIScreen* screen);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Fresh<std::vector<engine::Subscription>> _relays;
    engine::Fresh<engine::Ref<UIScreen>> _previous;
    engine::Fresh<engine::Ref<UIScreen>> _current;
};

}  // namespace AppShell
