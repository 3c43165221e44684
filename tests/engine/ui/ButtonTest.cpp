/*
 * Taps a button through the event system and checks what its onClick listeners and its image's
 * tint do in response. The fixture builds a canvas with one image and puts the button on the
 * image's entity, so pointer events that hit the image drive both the click and the colour.
 * Listener tests collect calls in local variables captured by reference, and tint tests read the
 * image after advancing frames by hand.
 */
#include "engine/ui/Button.h"
#include "UiTestSupport.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::testing {
namespace {

class ButtonTest : public UiCase {
protected:
    void SetUp() override {
        UiCase::SetUp();
        system = MakeEventSystem();
        canvas = MakeCanvas("Canvas");
        image = MakeImage(canvas->transform(), "Button", {100, 100, 200, 100});
        button = image->entity()->AddComponent<Button>();
    }
    EventSystem* system = nullptr;
    Canvas* canvas = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
};

TEST_F(ButtonTest, BoundListenerRunsFirstAndSurvivesRemoveAll) {
    std::vector<std::string> calls;
    // Added before the bound listener, so the expected order cannot come from the order of adding.
    button->onClick.Add([&] { calls.push_back("runtime"); });
    button->onClick.AddBound([&] { calls.push_back("content"); });
    Tap(150, 150);
    EXPECT_EQ(calls, (std::vector<std::string>{"content", "runtime"}));

    calls.clear();
    button->onClick.RemoveAll();
    Tap(150, 150);
    EXPECT_EQ(calls, (std::vector<std::string>{"content"}));

    calls.clear();
    button->onClick.Raise();  // from code
    EXPECT_EQ(calls, (std::vector<std::string>{"content"}));
}

TEST_F(ButtonTest, ClickNeedsInteractableAndActive) {
    struct Case {
        const char* what;
        bool interactable, groupInteractable, enabled;
        int clicks;
    };
    const Case cases[] = {
        {"plain", true, true, true, 1},
        {"not interactable", false, true, true, 0},
        {"group not interactable", true, false, true, 0},
        {"disabled component", true, true, false, 0},
    };
    for (const Case& c : cases) {
        int clicks = 0;
        auto sub = button->onClick.Add([&] { ++clicks; });
        button->SetInteractable(c.interactable);
        auto* group = canvas->entity()->GetOrAddComponent<CanvasGroup>();
        group->interactable = c.groupInteractable;
        button->SetEnabled(c.enabled);
        Tap(150, 150);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        // The listener refers to this pass's clicks, so it has to go before the next pass, or a
        // later tap would write to a dead local.
        sub.Remove();
        // The same button serves the next case, so what this one switched off is put back.
        button->SetEnabled(true);
        button->SetInteractable(true);
        group->interactable = true;
        Step(30);
    }
}

TEST_F(ButtonTest, SelectedBeforeListenersRun) {
    Entity* selected = nullptr;
    button->onClick.Add([&] { selected = system->currentSelectedGameObject(); });
    Tap(150, 150);
    EXPECT_EQ(selected, button->entity());
}

TEST_F(ButtonTest, TintFollowsTheState) {
    button->colors.fadeDuration = 0;
    Step();
    auto tint = [&] { return image->tint(); };
    EXPECT_EQ(tint(), button->colors.normalColor);
    TouchDown(150, 150);
    EXPECT_EQ(tint(), button->colors.pressedColor);
    TouchUp(150, 150);
    // Releasing leaves the button selected, so the tint goes to selectedColor and not back to
    // normalColor.
    EXPECT_EQ(tint(), button->colors.selectedColor);
    button->SetInteractable(false);
    EXPECT_EQ(tint(), button->colors.disabledColor);
    button->SetInteractable(true);
    canvas->entity()->AddComponent<CanvasGroup>()->interactable = false;
    Step();
    EXPECT_EQ(tint(), button->colors.disabledColor) << "a group turning interaction off is seen next frame";
}

TEST_F(ButtonTest, TintFadesOverTheFadeDuration) {
    button->colors.fadeDuration = 0.1f;
    Step();
    TouchDown(150, 150);
    Color start = image->tint();
    Step(3);  // 0.05 s
    Color mid = image->tint();
    // With the three frames before, nine frames make 0.15 s, longer than the 0.1 s fade, so the
    // tint has arrived.
    Step(6);
    Color end = image->tint();
    EXPECT_GT(start.r, mid.r);
    EXPECT_GT(mid.r, end.r);
    EXPECT_NEAR(end.r, button->colors.pressedColor.r, 1e-4f);
}

}  // namespace
}  // namespace engine::testing
