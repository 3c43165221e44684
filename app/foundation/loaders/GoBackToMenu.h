// app/foundation/loaders/GoBackToMenu.h
#pragma once
#include "engine/core/Behaviour.h"

namespace AppShell {

/// The back key loads the scene one build index below the active one, at once (from index 0 the
/// engine refuses -1 and nothing changes).
class GoBackToMenu : public engine::Behaviour {
public:
    GoBackToMenu() = default;

protected:
    void OnFrame() override;
};

}  // namespace AppShell
