// Instantiate of live widgets: the copy has the original's settings and its own parts, starts
// without the original's pointer state and listeners, and works on its own.
#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::testing {
namespace {

// Each test builds a widget under the canvas, copies it with CloneRight, then works the copy and
// checks that the original's parts and listeners are left alone.
class WidgetCloneTest : public UiCase {
protected:
    void SetUp() override {
        UiCase::SetUp();
        MakeEventSystem();
        canvas = MakeCanvas("Canvas");
    }
    // A copy of the widget's entity 400 px to the right of it.
    template <class W>
    W* CloneRight(W* widget) {
        Entity* copy = Instantiate(widget->entity(), canvas->transform());
        auto* rt = static_cast<RectTransform*>(copy->transform());
        // The copy has the same parent as the widget, so the offset is in the same space. Widgets
        // here start at x = 100 and are at most 200 wide, so a copy starts at 500 and does not
        // overlap its original.
        rt->SetAnchoredPosition(rt->anchoredPosition() + Vector2{400, 0});
        return copy->template GetComponent<W>();
    }
    Canvas* canvas = nullptr;
};

TEST_F(WidgetCloneTest, ButtonCopyTintsItsOwnGraphicAndHasNoneOfTheListeners) {
    Image* back = MakeImage(canvas->transform(), "Button", {100, 100, 200, 100});
    Image* face = MakeImage(back->transform(), "Face", {10, 10, 180, 80});
    face->raycastTarget = false;
    auto* button = back->entity()->AddComponent<Button>();
    button->targetGraphic = face;
    button->colors.pressedColor = Color{1, 0, 0, 1};
    // Without a fade the pressed colour applies in full at once, so the tints below can be
    // compared exactly.
    button->colors.fadeDuration = 0;
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    // The two listeners add different amounts, so the total shows which ran: one click through
    // both gives 1 + 10 = 11.
    button->onClick.AddBound([&] { clicks += 10; });
    TouchDown(150, 150);  // the original is held down while it is copied

    Button* copy = CloneRight(button);
    ASSERT_NE(copy, nullptr);
    Image* copyFace = copy->transform()->Find("Face")->entity()->GetComponent<Image>();
    // The target graphic lies inside the copied entity, so the reference must lead to the copy's
    // own Face and not to the original's.
    EXPECT_EQ(copy->targetGraphic.get(), copyFace);
    EXPECT_EQ(copy->colors.pressedColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(copy->onClick.Count(), 0);
    Step();
    // The original is still pressed at this point; its copy must not take over that state.
    EXPECT_EQ(copy->currentSelectionState(), Selectable::SelectionState::Normal);
    // Copying in the middle of a press must not cost the original its click.
    TouchUp(150, 150);
    EXPECT_EQ(clicks, 11);

    TouchDown(550, 150);
    EXPECT_EQ(copyFace->tint(), (Color{1, 0, 0, 1}));
    EXPECT_NE(face->tint(), (Color{1, 0, 0, 1}));
    TouchUp(550, 150);
    EXPECT_EQ(clicks, 11);  // the copy's click runs none of the original's listeners
    int copyClicks = 0;
    copy->onClick.Add([&] { ++copyClicks; });
    Tap(550, 150);
    EXPECT_EQ(copyClicks, 1);
    EXPECT_EQ(clicks, 11);
}

TEST_F(WidgetCloneTest, ToggleAndSliderCopiesKeepTheirValuesAndDriveTheirOwnParts) {
    auto* group = Entity::Create<RectTransform>("Group", canvas->transform())->AddComponent<ToggleGroup>();
    Image* box = MakeImage(canvas->transform(), "Toggle", {100, 100, 80, 80});
    Image* check = MakeImage(box->transform(), "Check", {10, 10, 60, 60});
    check->raycastTarget = false;
    auto* toggle = box->entity()->AddComponent<Toggle>();
    toggle->graphic = check;
    toggle->toggleTransition = Toggle::ToggleTransition::None;
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetGroup(group);
    // Both toggles start off, and the group has to allow that for the copy to be checked in the
    // off state.
    group->allowSwitchOff = true;
    Step();

    Toggle* tcopy = CloneRight(toggle);
    ASSERT_NE(tcopy, nullptr);
    Graphic* copyCheck = tcopy->transform()->Find("Check")->entity()->GetComponent<Image>();
    EXPECT_EQ(tcopy->graphic.get(), copyCheck);
    EXPECT_FALSE(tcopy->isOn());
    EXPECT_EQ(tcopy->group(), group);  // outside the copy: shared
    // The copy is counted among the group's toggles after this frame.
    Step();
    EXPECT_EQ(group->toggles().size(), 2u);
    Tap(540, 140);
    EXPECT_TRUE(tcopy->isOn());
    EXPECT_FALSE(toggle->isOn());
    EXPECT_NEAR(copyCheck->tint().a, 1, 1e-4f);
    EXPECT_NEAR(check->tint().a, 0, 1e-4f);

    Image* track = MakeImage(canvas->transform(), "Slider", {100, 400, 200, 40});
    RectTransform* fill = MakeImage(track->transform(), "Fill", {0, 0, 0, 0})->rectTransform();
    fill->StretchToParent();
    auto* slider = track->entity()->AddComponent<Slider>();
    slider->fillRect = fill;
    // Set before the listener is added, so values stays empty unless something later changes the
    // original.
    slider->SetValue(0.25f);
    std::vector<float> values;
    slider->onValueChanged.Add([&](float v) { values.push_back(v); });

    Slider* scopy = CloneRight(slider);
    ASSERT_NE(scopy, nullptr);
    EXPECT_EQ(scopy->fillRect.get(), scopy->transform()->Find("Fill"));
    EXPECT_NEAR(scopy->value(), 0.25f, 1e-5f);
    // The copy's track runs from 500 to 700, so 650 gives (650 - 500) / 200 = 0.75, while the
    // original's fill stays at 0.25.
    TouchDown(650, 420);  // three quarters along the copy
    TouchUp(650, 420);
    EXPECT_NEAR(scopy->value(), 0.75f, 1e-4f);
    EXPECT_NEAR(scopy->fillRect->anchorMax().x, 0.75f, 1e-4f);
    EXPECT_NEAR(fill->anchorMax().x, 0.25f, 1e-4f);
    EXPECT_TRUE(values.empty());
}

}  // namespace
}  // namespace engine::testing
