// "Menu Screens" end to end on the headless host: reached by taps from the home screen, through
// the loading screen, the main menu, the level list, settings and a level's screen, into the
// level scene behind the loading background, home again and out by the shared back button.
#include <string>
#include "app/foundation/loaders/SceneController.h"
#include "app/foundation/uiscreens/UIController.h"
#include "app/framework/PlayerPrefsHandler.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "tests/content/scenes/lab/LabFlowFixture.h"

using AppShell::UIScreenType;

namespace {

using MenuScreensFlow = LabFlowFixture;

UIScreenType Shown() {
    auto* controller = engine::FindFirst<AppShell::UIController>();
    if (!controller || !controller->CurrentScreen() || !controller->CurrentScreen()->entity()->activeInHierarchy())
        return UIScreenType::None;
    return controller->CurrentScreen()->screentype;
}

bool Showing(const std::string& name) {
    engine::Entity* e = engine::FindEntity(name);
    return e && e->activeInHierarchy();
}

int Count(const std::string& name) {
    int n = 0;
    for (engine::Entity* e : engine::World::AllEntities()) n += e->IsAlive() && e->name() == name;
    return n;
}

TEST_F(MenuScreensFlow, LoadingMenuLevelsALevelAndBack) {
    ReachLab();
    engine::LogCapture log;
    Tap("Menu Screens");
    host.RunSeconds(1.2f);
    ASSERT_EQ(ActiveScene(), "Menu Screens");
    EXPECT_EQ(Shown(), UIScreenType::LoadingScreen);
    EXPECT_TRUE(Showing("TopBar"));
    Shot("menu-screens-loading");
    host.RunSeconds(2);
    ASSERT_EQ(Shown(), UIScreenType::MainMenu);
    Shot("menu-screens-main");

    // Play bounces first; the list opens when the bounce ends.
    Tap("MenuPlayButton");
    EXPECT_EQ(Shown(), UIScreenType::MainMenu);
    host.RunSeconds(0.6f);
    ASSERT_EQ(Shown(), UIScreenType::LevelSelectionScreen);
    Shot("menu-screens-levels");

    // The back key brings the main menu back, bar and all; so does the list's back button.
    engine::InputInjector::Press(engine::KeyCode::Escape);
    host.RunFrames(4);
    EXPECT_EQ(Shown(), UIScreenType::MainMenu);
    EXPECT_TRUE(Showing("TopBar"));
    // A double tap on Play opens the list once, and leaves nothing behind to open it again when
    // the menu comes back.
    Tap("MenuPlayButton");
    Tap("MenuPlayButton");
    host.RunSeconds(0.6f);
    ASSERT_EQ(Shown(), UIScreenType::LevelSelectionScreen);
    engine::InputInjector::Press(engine::KeyCode::Escape);
    host.RunSeconds(1);
    EXPECT_EQ(Shown(), UIScreenType::MainMenu);
    Tap("MenuPlayButton");
    host.RunSeconds(0.6f);
    ASSERT_EQ(Shown(), UIScreenType::LevelSelectionScreen);

    // Settings flip the app's own music setting, and lead back to the list.
    Tap("LevelsSettingsButton");
    ASSERT_EQ(Shown(), UIScreenType::Settings);
    const bool music = VazeDuzOzadiv::PlayerPrefsHandler::GetStatus(VazeDuzOzadiv::PrefsAttribute::MusicStatus);
    Tap("MusicToggle");
    EXPECT_NE(VazeDuzOzadiv::PlayerPrefsHandler::GetStatus(VazeDuzOzadiv::PrefsAttribute::MusicStatus), music);
    Shot("menu-screens-settings");
    Tap("SettingsBackButton");
    EXPECT_EQ(Shown(), UIScreenType::LevelSelectionScreen);

    Tap("Level3");
    EXPECT_EQ(Shown(), UIScreenType::Level3);
    Tap("LevelBackButton3");
    EXPECT_EQ(Shown(), UIScreenType::LevelSelectionScreen);
    Tap("LevelsBackButton");
    EXPECT_EQ(Shown(), UIScreenType::MainMenu);
    Tap("MenuPlayButton");
    host.RunSeconds(0.6f);
    Tap("Level4");
    ASSERT_EQ(Shown(), UIScreenType::Level4);
    Shot("menu-screens-level4");

    // The level loads behind the loading background, which goes once the level is in.
    Tap("LoadLevel4");
    EXPECT_TRUE(Showing("LoadingBG"));
    Shot("menu-screens-loading-bg");
    host.RunSeconds(1);
    ASSERT_EQ(ActiveScene(), "Menu Screens Level");
    EXPECT_FALSE(Showing("LoadingBG"));
    EXPECT_EQ(Count("SceneController"), 1);  // the level scene's own copy removed itself
    auto* title = engine::FindEntity("Title");
    ASSERT_NE(title, nullptr);
    Shot("menu-screens-level-scene");

    Tap("LevelHomeButton");
    host.RunSeconds(1);
    ASSERT_EQ(ActiveScene(), "Menu Screens");
    EXPECT_FALSE(Showing("LoadingBG"));
    host.RunSeconds(2.5f);
    EXPECT_EQ(Shown(), UIScreenType::MainMenu);

    Back();
    EXPECT_EQ(ActiveScene(), "Scene17_LabSelectionScreen");
    EXPECT_EQ(AppErrors(log), 0u);
}

// The level scene came in outside the back stack, so the shared back button leaves the game from
// there as it does from the menu.
TEST_F(MenuScreensFlow, BackFromTheLevelSceneLeavesTheGame) {
    OpenLabGame("Menu Screens");
    host.RunSeconds(1.5f);
    ASSERT_EQ(Shown(), UIScreenType::MainMenu);
    Tap("MenuPlayButton");
    host.RunSeconds(0.6f);
    Tap("Level1");
    Tap("LoadLevel1");
    host.RunSeconds(1);
    ASSERT_EQ(ActiveScene(), "Menu Screens Level");
    EXPECT_TRUE(VazeDuzOzadiv::PluginManager::Instance->backButton()->entity()->activeInHierarchy());
    Back();
    EXPECT_EQ(ActiveScene(), "Scene17_LabSelectionScreen");
    EXPECT_FALSE(Showing("LoadingBG"));
}

}  // namespace
