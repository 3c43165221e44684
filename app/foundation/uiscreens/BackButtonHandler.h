// app/foundation/uiscreens/BackButtonHandler.h
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace AppShell {

/// Turns the back key (Escape on the desktop) into OnBackButtonPressed, once per press.
class BackButtonHandler : public engine::Behaviour {
public:
    static inline engine::Event<> OnBackButtonPressed;

    BackButtonHandler() = default;

protected:
    void OnFrame() override;
};

}  // namespace AppShell
