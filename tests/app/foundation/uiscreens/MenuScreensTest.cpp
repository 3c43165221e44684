// The concrete screens on one small menu: loading -> main menu -> level selection -> levels.
#include <gtest/gtest.h>
#include <climits>
#include "app/foundation/uiscreens/AnimationEvent.h"
#include "app/foundation/uiscreens/BackButtonHandler.h"
#include "app/foundation/uiscreens/GameManager.h"
#include "app/foundation/uiscreens/LevelSelectionScreen.h"
#include "app/foundation/uiscreens/LoadLevelCanvas.h"
#include "app/foundation/uiscreens/LoadingScreen.h"
#include "app/foundation/uiscreens/MainMenuScreen.h"
#include "app/foundation/uiscreens/UIController.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/AppFixture.h"

using namespace AppShell;
using engine::Entity;
using T = UIScreenType;

namespace {

// A screen with no behaviour of its own, used where a test needs only something to show.
class Panel final : public UIScreen {};

// A menu with a manager, a controller and ten screens under one root. Tests call Build first,
// which leaves the loading screen showing, and then drive the menu through button clicks and the
// animation relays. Tests of the manager or the back key alone skip Build and make their own
// entities, so the pointers here stay null for them.
class MenuScreensTest : public engine::testing::AppFixture {
protected:
    // Makes the screen as a child of the root and lists it with the controller, so root and
    // controller must exist already. The root is still inactive at that point, so the list is
    // complete before the controller starts.
    template <class S>
    S* AddScreen(T type, const char* name) {
        S* s = Entity::Create<engine::RectTransform>(name, root->transform())->template AddComponent<S>();
        controller->screens.push_back({type, s});
        return s;
    }
    engine::Button* AddButton(engine::Transform* parent, const char* name) {
        return Entity::Create<engine::RectTransform>(name, parent)->AddComponent<engine::Button>();
    }
    // The menu, built the way a scene builds one: everything in place before any creation step.
    void Build(bool playAnimEventEnabled) {
        // The flag sets whether the relay on the play button is enabled. Enabled, it answers the
        // click at once; disabled, the level list opens only when the clip's event calls it.
        root = Entity::Create<engine::RectTransform>("Menu");
        root->SetActive(false);
        manager = root->AddComponent<GameManager>();
        controller = root->AddComponent<UIController>();
        loading = AddScreen<LoadingScreen>(T::LoadingScreen, "Loading");
        loadingRelay = loading->entity()->AddComponent<AnimationEvent>();
        menu = AddScreen<MainMenuScreen>(T::MainMenu, "Main");
        menu->playButton = AddButton(menu->transform(), "Play");
        playAnimator = menu->playButton->entity()->AddComponent<engine::Animator>();
        playAnimator->AddState("Idle", engine::AnimationClip("Idle", true).AddScale(1, {1, 1, 1}));
        playRelay = menu->playButton->entity()->AddComponent<AnimationEvent>();
        playRelay->SetEnabled(playAnimEventEnabled);
        // The clip keeps this reference in its event. It turns false once the relay is destroyed,
        // so an event that fires late does nothing, where a plain pointer would dangle.
        engine::Ref<AnimationEvent> relay(playRelay);
        engine::AnimationClip pressed("Pressed");
        // The event sits at the last scale key, half a second in. It calls the relay's method
        // directly, which works even while the relay is disabled.
        pressed.AddScale(0.5f, {1.2f, 1.2f, 1}).AddEvent(0.5f, [relay] { if (relay) relay->OnPlayAnimCompleted(); });
        playAnimator->AddState("Pressed", std::move(pressed));
        // Nothing in the fixture fires this trigger. The tests only raise onClick, so the menu's
        // click handling has to fire it.
        playAnimator->AddTransition({.to = "Pressed", .trigger = "Play"});
        levels = AddScreen<LevelSelectionScreen>(T::LevelSelectionScreen, "Levels");
        levels->backButton = AddButton(levels->transform(), "Back");
        levels->settingsBtn = AddButton(levels->transform(), "Settings");
        // Pointers to the six fields let one loop fill them; slot i is the button for level i + 1.
        engine::Ref<engine::Button>* slots[] = {&levels->Level1, &levels->Level2, &levels->Level3,
                                               &levels->Level4, &levels->Level5, &levels->Level6};
        for (int i = 0; i < 6; ++i) *slots[i] = AddButton(levels->transform(), "Level");
        settings = AddScreen<Panel>(T::Settings, "SettingsScreen");
        for (int i = 0; i < 6; ++i)
            levelScreens.push_back(AddScreen<LoadLevelCanvas>(LevelSelectionScreen::LevelScreen(i + 1), "LevelScreen"));
        root->SetActive(true);
        // The controller's first frame closes every listed screen, so the loading screen is asked
        // for only after that frame has run.
        StepFrames();
        controller->SwitchScreen(T::LoadingScreen);
    }
    // Gives None when no screen is current, so the tests can compare types without checking for
    // null.
    T Current() const { return controller->CurrentScreen() ? controller->CurrentScreen()->screentype : T::None; }

    Entity* root = nullptr;
    GameManager* manager = nullptr;
    UIController* controller = nullptr;
    LoadingScreen* loading = nullptr;
    AnimationEvent* loadingRelay = nullptr;
    MainMenuScreen* menu = nullptr;
    engine::Animator* playAnimator = nullptr;
    AnimationEvent* playRelay = nullptr;
    LevelSelectionScreen* levels = nullptr;
    Panel* settings = nullptr;
    // Index 0 holds the screen of level 1.
    std::vector<LoadLevelCanvas*> levelScreens;
};

TEST_F(MenuScreensTest, LoadingEndsIntoTheMenuAndPlayWaitsForItsClip) {
    Build(false);
    // Build hands the menu only its play button, so the menu has to get the animator by itself.
    EXPECT_EQ(menu->playButtonAnimator(), playAnimator);
    loadingRelay->OnLoadingAnimComplete();
    EXPECT_EQ(Current(), T::MainMenu);
    EXPECT_FALSE(loading->entity()->activeSelf());

    menu->playButton->onClick.Raise();
    StepFrames(3);
    EXPECT_TRUE(playAnimator->IsInState("Pressed"));
    EXPECT_EQ(Current(), T::MainMenu);  // the clip is still playing
    // With the frames already stepped, this passes the clip's event at 0.5 seconds, which is what
    // opens the level list.
    RunSeconds(0.6f);
    EXPECT_EQ(Current(), T::LevelSelectionScreen);
    // The manager is told nothing by the test; it follows the controller's switches and keeps the
    // last two types.
    EXPECT_EQ(manager->currScreenType(), T::LevelSelectionScreen);
    EXPECT_EQ(manager->prevScreenType(), T::MainMenu);
}

TEST_F(MenuScreensTest, AnEnabledRelayAnswersPlayInTheSameFrame) {
    Build(true);
    loadingRelay->OnLoadingAnimComplete();
    menu->playButton->onClick.Raise();
    // No frame is stepped after the click, so the clip cannot have played: the enabled relay made
    // the switch during the click itself.
    EXPECT_EQ(Current(), T::LevelSelectionScreen);
}

TEST_F(MenuScreensTest, LevelSelectionButtonsAndTheWayBack) {
    Build(false);
    loadingRelay->OnLoadingAnimComplete();
    // Calls the relay directly to reach the level list without a click or a wait for the clip.
    playRelay->OnPlayAnimCompleted();
    ASSERT_EQ(Current(), T::LevelSelectionScreen);
    const engine::Ref<engine::Button>* slots[] = {&levels->Level1, &levels->Level2, &levels->Level3,
                                                 &levels->Level4, &levels->Level5, &levels->Level6};
    for (int i = 0; i < 6; ++i) {
        (*slots[i])->onClick.Raise();
        // The level screens' enum values run on from 11, so the third button, i = 2, must open 13.
        // Changing those values breaks this check.
        EXPECT_EQ(Current(), static_cast<T>(11 + i));
        EXPECT_TRUE(levelScreens[size_t(i)]->entity()->activeSelf());
        // Back returns to the level list, which is where the next button of the loop is pressed.
        levelScreens[size_t(i)]->Back();
        EXPECT_EQ(Current(), T::LevelSelectionScreen);
    }
    levels->settingsBtn->onClick.Raise();
    EXPECT_EQ(Current(), T::Settings);
    // The settings screen is a bare panel with no way back, so the controller is asked directly.
    // Settings is now the screen shown before the list, yet the back button must still lead to the
    // main menu.
    controller->SwitchScreen(T::LevelSelectionScreen);
    // Back from the list goes to the menu, whatever was shown before it.
    levels->backButton->onClick.Raise();
    EXPECT_EQ(Current(), T::MainMenu);
}

TEST(LevelSelectionScreen, LevelNumbersMapToTheirScreens) {
    // Levels count from 1 to 6; the neighbours 0 and 7 and a negative number give None.
    const std::pair<int, T> cases[] = {{0, T::None}, {1, T::Level1}, {3, T::Level3},
                                       {6, T::Level6}, {7, T::None}, {-1, T::None}};
    for (auto [level, type] : cases) EXPECT_EQ(LevelSelectionScreen::LevelScreen(level), type) << level;
}

// Creating a manager raises a missing, zero or negative value to 1 and keeps a positive one, so -4
// becomes 1 and 5 stays 5. Quitting writes 0. The default of -100 in the reads tells a missing key
// from any value expected here.
TEST_F(MenuScreensTest, FirstTimeIsOneWhileRunningAndZeroAfterQuit) {
    struct Case {
        const char* name;
        int stored;  // INT_MIN: absent
        int expected;
    };
    for (const Case& c : {Case{"first run", INT_MIN, 1}, Case{"after a clean quit", 0, 1},
                          Case{"below zero", -4, 1}, Case{"a run going", 1, 1}, Case{"left high", 5, 5}}) {
        SCOPED_TRACE(c.name);
        engine::Prefs::DeleteKey("FirstTime");
        if (c.stored != INT_MIN) engine::Prefs::SetInt("FirstTime", c.stored);
        // The instance is static and a later manager removes itself while one is set, so it is
        // cleared for the new manager to take its place.
        GameManager::Instance = nullptr;
        Entity* e = Entity::Create("Manager");
        e->AddComponent<GameManager>();
        EXPECT_EQ(engine::Prefs::GetInt("FirstTime", -100), c.expected);
        // The destroyed manager needs a frame to go, so one is stepped before the next row makes
        // another.
        engine::Destroy(e);
        StepFrames();
    }
    Entity* e = Entity::Create("Manager");
    e->AddComponent<GameManager>();
    engine::LogCapture log;
    // Stands for the application closing: the manager stores 0, the value that the "after a clean
    // quit" row starts from.
    engine::World::NotifyQuit();
    EXPECT_EQ(engine::Prefs::GetInt("FirstTime", -100), 0);
    EXPECT_TRUE(log.Contains("Application quite"));
}

TEST_F(MenuScreensTest, ALaterManagerRemovesItselfButNotItsObject) {
    Entity* first = Entity::Create("First");
    GameManager* a = first->AddComponent<GameManager>();
    Entity* second = Entity::Create("Second");
    // Held as a Ref because this manager is destroyed within the test; the reference then turns
    // false, while a plain pointer could not be checked. Its entity stays alive.
    engine::Ref<GameManager> b = second->AddComponent<GameManager>();
    StepFrames();
    EXPECT_EQ(GameManager::Instance.get(), a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(second->IsAlive());
}

TEST_F(MenuScreensTest, BackButtonHandlerRaisesOncePerPress) {
    Entity::Create("Back")->AddComponent<BackButtonHandler>();
    int raised = 0;
    engine::Subscription s = BackButtonHandler::OnBackButtonPressed.Add([&raised] { ++raised; });
    StepFrames();
    engine::InputInjector::Key(engine::KeyCode::Escape, true);
    // The key is held down over four frames, but only the first of them counts as a press.
    StepFrames(4);
    EXPECT_EQ(raised, 1);
    engine::InputInjector::Key(engine::KeyCode::Escape, false);
    // The release needs a frame of its own, or the handler would not see the key up before the
    // second press.
    StepFrames();
    engine::InputInjector::Press(engine::KeyCode::Escape);
    StepFrames(3);
    EXPECT_EQ(raised, 2);
    // The event is static and outlives the test, while the callback refers to a local counter, so
    // it must be removed before returning.
    s.Remove();
}

}  // namespace
