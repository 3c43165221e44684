// app/foundation/selection/GameSelectionManager.h
#pragma once
#include <string>
#include "app/foundation/selection/Category.h"
#include "engine/core/Reset.h"

namespace AppShell {

/// The choice made on a selection screen, carried to the scene it opens. Lives for the run and
/// is never saved.
class GameSelectionManager {
public:
    static inline Category ColoringSelectedCategory{};
    static inline Category ExploreSelectedCategory{};
    static inline CBNCategory CBNColoringSelectedCategory{};
    static inline DecorationCategory DecorationSelectionCategory{};
    static inline int ColoringStickerIndex = 0;
    static inline std::string SelectedCategory;
    static inline std::string SelectedCategorySingleGame;
    /// Category member name, "_" and page index ("Mermaid_3"): the key of the page's content.
    static inline std::string singleGameName;
    static inline std::string SourceScene;
    static inline std::string stickerColoringCharacter;
    static inline int Count = 0;
    static inline bool isCBNGameOver = false;

    /// "Mermaid" and 3 give "Mermaid_3".
    static std::string PageKey(Category category, int index);
    /// Back to the values of a fresh start.
    static void Reset();

private:
    // In the header: whoever reads these links the reset with them.
    static inline const engine::ResetEntry _reset{"app.game-selection", engine::ResetPhase::Settings, &Reset};
};

}  // namespace AppShell
