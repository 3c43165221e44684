/*
 * Checks the static records that carry a selection from one screen to another, and the category
 * enums with their text names. The records are shared by the whole process and no fixture clears
 * them, so each test that uses them calls Reset first. The enum test pins numbers and names
 * together, since code converts in both directions.
 */
#include <gtest/gtest.h>
#include "app/foundation/selection/AppDataHandler.h"
#include "app/foundation/selection/GameSelectionManager.h"

using namespace AppShell;

TEST(GameSelectionManager, ChoosingAPageFillsTheRecord) {
    GameSelectionManager::Reset();
    // What the coloring selection screen stores for page 3 of Mermaid.
    GameSelectionManager::ColoringSelectedCategory = Category::Mermaid;
    GameSelectionManager::ColoringStickerIndex = 3;
    // The key is the category's name, an underscore and the page number without padding, so
    // Mermaid and 3 give "Mermaid_3".
    GameSelectionManager::singleGameName = GameSelectionManager::PageKey(Category::Mermaid, 3);
    GameSelectionManager::SourceScene = "Scene3_ColoringSelectionScreen";
    EXPECT_EQ(GameSelectionManager::singleGameName, "Mermaid_3");
    EXPECT_EQ(GameSelectionManager::PageKey(Category::LTDFoods, 12), "LTDFoods_12");

    // The category, index and names set above must fall back to their defaults; the remaining
    // fields were never changed here, so for them only the default is checked.
    GameSelectionManager::Reset();  // a fresh run
    EXPECT_EQ(GameSelectionManager::ColoringSelectedCategory, Category::Accessories);
    EXPECT_EQ(GameSelectionManager::ExploreSelectedCategory, Category::Accessories);
    EXPECT_EQ(GameSelectionManager::CBNColoringSelectedCategory, CBNCategory::CBNAnimals);
    EXPECT_EQ(GameSelectionManager::DecorationSelectionCategory, DecorationCategory::Cake);
    EXPECT_EQ(GameSelectionManager::ColoringStickerIndex, 0);
    EXPECT_EQ(GameSelectionManager::Count, 0);
    EXPECT_FALSE(GameSelectionManager::isCBNGameOver);
    for (const std::string* s : {&GameSelectionManager::singleGameName, &GameSelectionManager::SourceScene,
                                 &GameSelectionManager::SelectedCategory, &GameSelectionManager::SelectedCategorySingleGame,
                                 &GameSelectionManager::stickerColoringCharacter})
        EXPECT_TRUE(s->empty());
}

TEST(Categories, ValuesAndNamesAreFixed) {
    struct Case { int value; std::string name; };
    // The numbers are fixed by position: a new entry placed before Mermaid would move it from 6 to
    // 7 and fail here.
    for (const Case& c : std::vector<Case>{{0, "Accessories"}, {6, "Mermaid"}, {10, "Zuzaviv"}, {13, "Recent"},
                                           {14, "LTDAccessories"}, {15, "LTDAnimalfaces"}, {23, "LTDVegetable"},
                                           {24, "GlowAnimal"}, {31, "GlowZorbelPoses"}, {33, "GlowWinter"},
                                           {34, "ADs"}, {35, "NailColoring"}}) {
        EXPECT_EQ(ToString(static_cast<Category>(c.value)), c.name);
        EXPECT_EQ(ParseCategory(c.name), static_cast<Category>(c.value));
    }
    // Covers the values that the table leaves out. Two categories with one name would fail,
    // because the name can be parsed back to only one of them.
    for (int i = 0; i <= 35; ++i) EXPECT_EQ(ParseCategory(ToString(static_cast<Category>(i))), static_cast<Category>(i));
    EXPECT_EQ(ToString(CBNCategory::CBNLandscapes), "CBNLandscapes");
    EXPECT_EQ(static_cast<int>(CBNCategory::CBNPrincess), 9);
    EXPECT_EQ(ToString(DecorationCategory::DecorationPrincess), "DecorationPrincess");
    EXPECT_EQ(static_cast<int>(DecorationCategory::Zorbel), 4);
    // A value outside the enum prints as its number instead of failing.
    EXPECT_EQ(ToString(static_cast<Category>(99)), "99");
    EXPECT_FALSE(ParseCategory("mermaid"));  // names are case-sensitive, as content keys are
    // "Cake" is a decoration category; each parser accepts only the names of its own enum.
    EXPECT_FALSE(ParseCBNCategory("Cake"));
    EXPECT_EQ(ParseDecorationCategory("Cookies"), DecorationCategory::Cookies);
}

TEST(AppDataHandler, DefaultsAndReset) {
    AppDataHandler::Reset();
    EXPECT_EQ(AppDataHandler::SCROLL_POS.x, 0);
    EXPECT_EQ(AppDataHandler::CATEGORY_SCROLL_POS.y, 0);
    EXPECT_TRUE(AppDataHandler::PREVIOUS_SCENE.empty());
    // Both fields are moved off their defaults first, otherwise the second Reset could do nothing
    // and still pass.
    AppDataHandler::SCROLL_POS = {0.5f, 1};
    AppDataHandler::PREVIOUS_SCENE = "Scene10_NeonColoringSelection";
    AppDataHandler::Reset();
    EXPECT_EQ(AppDataHandler::SCROLL_POS.x, 0);
    EXPECT_TRUE(AppDataHandler::PREVIOUS_SCENE.empty());
}
