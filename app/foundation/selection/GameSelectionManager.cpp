// app/foundation/selection/GameSelectionManager.cpp
#include "app/foundation/selection/GameSelectionManager.h"

namespace AppShell {

// A value outside the enumeration still yields a key: 99 and 3 give "99_3".
std::string GameSelectionManager::PageKey(Category category, int index) {
    return ToString(category) + "_" + std::to_string(index);
}

void GameSelectionManager::Reset() {
    // Empty braces mean the enumerators numbered 0: Accessories here and for explore, CBNAnimals
    // and Cake below. No value stands for "nothing chosen".
    ColoringSelectedCategory = {};
    ExploreSelectedCategory = {};
    CBNColoringSelectedCategory = {};
    DecorationSelectionCategory = {};
    ColoringStickerIndex = 0;
    SelectedCategory.clear();
    SelectedCategorySingleGame.clear();
    singleGameName.clear();
    SourceScene.clear();
    stickerColoringCharacter.clear();
    Count = 0;
    isCBNGameOver = false;
}

}  // namespace AppShell
