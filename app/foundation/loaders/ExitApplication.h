// app/foundation/loaders/ExitApplication.h
#pragma once
#include "engine/core/Behaviour.h"

namespace AppShell {

/// The back key ends the app. On the desktop the back key is Escape, so no scene a child passes
/// through on the way to the games carries one.
class ExitApplication : public engine::Behaviour {
public:
    ExitApplication() = default;

protected:
    void OnFrame() override;
};

}  // namespace AppShell
