// app/foundation/selection/AppDataHandler.h
#pragma once
#include <string>
#include "engine/core/Vector.h"
#include "engine/core/Reset.h"

namespace AppShell {

/// Scroll positions and a previous scene name kept for the run.
class AppDataHandler {
public:
    static inline engine::Vector2 SCROLL_POS{0, 0};
    static inline engine::Vector2 CATEGORY_SCROLL_POS{0, 0};
    /// Nothing sets it; the glow drawing game's back button loads the scene it names.
    static inline std::string PREVIOUS_SCENE;

    static void Reset();

private:
    // In the header: whoever reads these links the reset with them.
    static inline const engine::ResetEntry _reset{"app.data-handler", engine::ResetPhase::Settings, &Reset};
};

}  // namespace AppShell
