// app/screens/ExploreSceneHooks.h
#pragma once
#include <functional>
#include "engine/core/Entity.h"
#include "engine/core/Reset.h"

namespace AppShell {

/// The two class-wide entry points of the sticker scene that the coloring road calls. The
/// sticker scene's classes own them: they fill ChangePanel in when they are built, and until then
/// a call reaches nothing.
struct ExploreSceneHooks {
    /// The sticker tray's SelectionScrollHandler::ChangePanel: goes to the panel holding the tab.
    static inline std::function<void(engine::Entity* tab)> ChangePanel;
    /// ExploreScreenHandler::FromColoringScene: set when the child goes back from a coloring to
    /// the sticker scene; the sticker scene reads and clears it.
    static inline bool FromColoringScene = false;

    static void Reset() {
        ChangePanel = nullptr;
        FromColoringScene = false;
    }

private:
    static inline const engine::ResetEntry _reset{"app.explore-hooks", engine::ResetPhase::Settings, &Reset};
};

}  // namespace AppShell
