/*
 * Checks which screens UIController shows, which one it calls current and what it announces when
 * it switches. Build makes a menu with a panel for each listed type and a bar outside the list,
 * subscribes to the controller's three static events and runs the first frame. The tests then
 * switch screens or press the back key, and compare what shows with the recorded events. Because
 * the events are shared by all controllers, Build removes the previous controller and its
 * subscriptions before it makes new ones.
 */
#include "app/foundation/uiscreens/UIController.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "app/foundation/uiscreens/LoadLevelCanvas.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "tests/support/AppFixture.h"

using namespace AppShell;
using engine::Entity;

namespace {

// A screen with nothing added, so what the tests see comes from the base class and the controller.
class Panel final : public UIScreen {};

using T = UIScreenType;

/// A controller with a screen per listed type (child objects named after their index) and an
/// always-shown bar; records what the controller announces.
class UIControllerTest : public engine::testing::AppFixture {
protected:
    UIController* Build(const std::vector<T>& types) {
        // A test may build several times. The old menu goes first, while its subscriptions are
        // still in place, so whatever it announces on the way out lands in the old records and is
        // cleared below.
        if (controller) {
            engine::Destroy(controller->entity());
            StepFrames();
        }
        for (engine::Subscription& sub : subs) sub.Remove();
        subs.clear();
        panels.clear();
        current.clear();
        previous.clear();
        relayed.clear();
        Entity* root = Entity::Create("Menu");
        // Kept inactive until the list is full and the events are subscribed; otherwise the
        // opening of the first screens would be missed.
        root->SetActive(false);
        controller = root->AddComponent<UIController>();
        for (size_t i = 0; i < types.size(); ++i) {
            Entity* child = Entity::Create(std::to_string(i), root->transform());
            Panel* p = child->AddComponent<Panel>();
            // Types are listed as given, so the same one may appear twice; the panel's name is its
            // index in the list.
            controller->screens.push_back({types[i], p});
            panels.push_back(p);
        }
        bar = Entity::Create("Bar", root->transform())->AddComponent<Panel>();
        // The bar is known to the controller only through this field, which is why it is missing
        // from Shown and from the relayed events.
        controller->alwaysActiveScreen = bar;
        subs.push_back(UIController::CurrentScreenEvent.Add([this](T t) { current.push_back(t); }));
        subs.push_back(UIController::PreviouScreenEvent.Add([this](T t) { previous.push_back(t); }));
        subs.push_back(UIController::OnUIScreenEvent.Add([this](UIEvent e, UIScreen* s) {
            // Any event other than OpenScreen is written as "close", so a test that sends another
            // kind should not rely on this text.
            relayed.push_back((e == UIEvent::OpenScreen ? "open " : "close ") + s->name());
        }));
        root->SetActive(true);
        StepFrames();
        return controller;
    }
    // The listed screens that show, by index.
    std::string Shown() const {
        // Joins the indexes in list order: the first and third panels showing would give "02", and
        // none gives an empty string.
        std::string out;
        for (size_t i = 0; i < panels.size(); ++i)
            if (panels[i]->entity()->activeSelf()) out += std::to_string(i);
        return out;
    }

    UIController* controller = nullptr;
    std::vector<Panel*> panels;
    Panel* bar = nullptr;
    std::vector<T> current, previous;
    std::vector<std::string> relayed;
    std::vector<engine::Subscription> subs;
};

TEST_F(UIControllerTest, FirstFrameShowsOnlyTheAlwaysActiveScreenAndRelaysEveryScreen) {
    Build({T::MainMenu, T::Settings});
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(bar->entity()->activeSelf());
    // Build sets neither the type nor the controller on a panel; the controller fills in both from
    // its list.
    EXPECT_EQ(panels[1]->screentype, T::Settings);
    EXPECT_EQ(panels[0]->uiController.get(), controller);
    // Each listed screen opened when enabled and closed on the first frame; the bar is not listed.
    EXPECT_EQ(relayed, (std::vector<std::string>{"open 0", "open 1", "close 0", "close 1"}));
    EXPECT_EQ(controller->CurrentScreen(), nullptr);
}

// Each switch hides the screen that was current and reports its type as the previous one, so the
// first switch reports none. Asking for the current type again reports it too: Level1 twice gives
// one previous event, Level1. None and a type that is not listed both leave no current screen.
TEST_F(UIControllerTest, SwitchRules) {
    struct Case {
        const char* name;
        std::vector<T> switches;
        std::string shown;  // listed screens showing after the switches
        int current;        // index of CurrentScreen, -1 for none
        std::vector<T> previousEvents;
    };
    // Settings stands at 1 and 3; a switch to it must show index 1 and leave 3 hidden.
    const std::vector<T> list = {T::MainMenu, T::Settings, T::Level1, T::Settings};
    for (const Case& c : std::vector<Case>{
             {"one", {T::Settings}, "1", 1, {}},
             {"two", {T::MainMenu, T::Level1}, "2", 2, {T::MainMenu}},
             {"to None", {T::MainMenu, T::None}, "", -1, {T::MainMenu}},
             {"unknown type", {T::Level1, T::RateUs}, "", -1, {T::Level1}},
             {"duplicate takes the first", {T::Settings, T::Level1, T::Settings}, "1", 1, {T::Settings, T::Level1}},
             {"same again", {T::Level1, T::Level1}, "2", 2, {T::Level1}},
         }) {
        SCOPED_TRACE(c.name);
        Build(list);
        for (T t : c.switches) controller->SwitchScreen(t);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(controller->CurrentScreen(), c.current < 0 ? nullptr : panels[size_t(c.current)]);
        EXPECT_EQ(current, c.switches);  // every type asked for, found or not
        EXPECT_EQ(previous, c.previousEvents);
        if (c.switches.size() > 1 && !c.previousEvents.empty()) {
            EXPECT_NE(controller->PreviousScreen(), nullptr);
        }
        EXPECT_TRUE(bar->entity()->activeSelf());
    }
}

TEST_F(UIControllerTest, BackKeyShowsTheDefaultButKeepsTheCurrentScreen) {
    Build({T::MainMenu, T::Settings});
    controller->SwitchScreen(T::Settings);
    // Switched off by hand so that the check below proves the back key turns it on again.
    bar->entity()->SetActive(false);
    engine::InputInjector::Press(engine::KeyCode::Escape);
    StepFrames(3);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(bar->entity()->activeSelf());
    // Nothing in the list shows now, yet Settings is still current, so what is visible and
    // CurrentScreen can differ after the back key.
    EXPECT_EQ(controller->CurrentScreen(), panels[1]);

    // The next switch hides that screen again and reports it as the one left.
    controller->SwitchScreen(T::MainMenu);
    EXPECT_EQ(Shown(), "0");
    EXPECT_EQ(previous, std::vector<T>{T::Settings});
    EXPECT_EQ(controller->PreviousScreen(), panels[1]);
}

TEST_F(UIControllerTest, ADisabledControllerStopsRelaying) {
    Build({T::MainMenu});
    controller->SetEnabled(false);
    // Disabling may itself be recorded, so the list is emptied afterwards and holds only what the
    // next call sends.
    relayed.clear();
    panels[0]->SendUIEvent(UIEvent::ToggleMusic, panels[0]);
    EXPECT_TRUE(relayed.empty());
    controller->SetEnabled(true);
    panels[0]->SendUIEvent(UIEvent::OpenScreen, panels[0]);
    // One entry, not two, shows that enabling the controller again connects it to the screen just
    // once.
    EXPECT_EQ(relayed, std::vector<std::string>{"open 0"});
}

TEST_F(UIControllerTest, AScreenOutsideAControllerReportsItAndChangesNothing) {
    Entity* loose = Entity::Create("Loose");
    auto* level = loose->AddComponent<LoadLevelCanvas>();
    StepFrames();
    // Captured only after the first frame, so the single error counted is the one from Back.
    engine::LogCapture log;
    level->Back();
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u);
    // With no controller to switch to another screen, Back must leave its own entity showing.
    EXPECT_TRUE(loose->activeSelf());
}

}  // namespace
