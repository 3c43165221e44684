/*
 * Presses and drags a Slider on a track 400 units wide and checks the value, the fill, the handle
 * and the events raised. A pointer at x maps to the fraction (x - 100) / 400, which the slider
 * turns into a value through its range, direction and rounding. SetUp records each onValueChanged
 * call in values, so tests that first set a value from code clear that list before counting.
 */
#include "engine/ui/Slider.h"
#include "UiTestSupport.h"

namespace engine::testing {
namespace {

class SliderTest : public UiCase {
protected:
    void SetUp() override {
        UiCase::SetUp();
        MakeEventSystem();
        Canvas* canvas = MakeCanvas("Canvas");
        // A track from x = 100 to x = 500 with a fill and a handle area over it.
        Image* back = MakeImage(canvas->transform(), "Slider", {100, 100, 400, 40});
        RectTransform* fillArea = MakeBox(back->transform(), "Fill Area", {0, 0, 400, 40});
        fill = MakeImage(fillArea, "Fill", {0, 0, 0, 0})->rectTransform();
        fill->StretchToParent();
        RectTransform* handleArea = MakeBox(back->transform(), "Handle Area", {0, 0, 400, 40});
        handle = MakeImage(handleArea, "Handle", {0, 0, 20, 40})->rectTransform();
        // The centred pivot puts the middle of the handle on its anchor point, so its x position
        // can be compared directly with the pointer's.
        handle->SetPivot({0.5f, 0.5f});
        handle->SetAnchoredPosition({0, 0});
        slider = back->entity()->AddComponent<Slider>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.Add([this](float v) { values.push_back(v); });
    }
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, PressJumpsAndDragFollows) {
    TouchDown(200, 120);
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    EXPECT_NEAR(fill->anchorMax().x, 0.25f, 1e-4f);
    EXPECT_NEAR(handle->position().x, 200, 1e-3f);
    TouchMove(400, 130);  // no drag threshold for sliders
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    // Past the track's end the fraction would be 2, which is held at 1. The three events are 0.25,
    // 0.75 and 1; the release adds none.
    TouchMove(900, 130);
    EXPECT_NEAR(slider->value(), 1, 1e-4f);
    TouchUp(900, 130);
    EXPECT_EQ(values.size(), 3u);
}

TEST_F(SliderTest, PressOnTheHandleKeepsTheGrip) {
    slider->SetValue(0.5f);  // the handle is centred on x = 300
    values.clear();
    // The handle spans 290 to 310, so this press is 5 right of its centre and must not move it. At
    // 345 the same offset puts the centre at 340: (340 - 100) / 400 = 0.6.
    TouchDown(305, 120);
    EXPECT_NEAR(slider->value(), 0.5f, 1e-4f);
    EXPECT_TRUE(values.empty());
    TouchMove(345, 120);
    EXPECT_NEAR(slider->value(), 0.6f, 1e-4f);
}

TEST_F(SliderTest, RangeWholeNumbersAndDirection) {
    struct Case {
        const char* what;
        float min, max;
        bool whole;
        Slider::Direction dir;
        float pressX;
        float expect;
    };
    // Pressing at 200 is a quarter along: 10 + 0.25 * 10 = 12.5, or 1 - 0.25 = 0.75 from the
    // right. Pressing at 213 gives 2.825, which rounds to 3.
    const Case cases[] = {
        {"range", 10, 20, false, Slider::Direction::LeftToRight, 200, 12.5f},
        {"whole numbers", 0, 10, true, Slider::Direction::LeftToRight, 213, 3},
        {"right to left", 0, 1, false, Slider::Direction::RightToLeft, 200, 0.75f},
    };
    for (const Case& c : cases) {
        slider->minValue = c.min;
        slider->maxValue = c.max;
        slider->wholeNumbers = c.whole;
        slider->direction = c.dir;
        // Starting at the minimum keeps the handle away from the press point, so the tap jumps
        // instead of gripping the handle.
        slider->SetValueWithoutNotify(c.min);
        Tap(c.pressX, 120);
        EXPECT_NEAR(slider->value(), c.expect, 1e-4f) << c.what;
    }
    slider->direction = Slider::Direction::LeftToRight;
    slider->minValue = 0;
    slider->maxValue = 1;
    slider->wholeNumbers = false;
    values.clear();
    // 7 is cut to the maximum, 1. Setting 1 afterwards changes nothing, so values holds a single
    // event.
    slider->SetValue(7);
    EXPECT_EQ(slider->value(), 1);
    slider->SetValue(1);
    EXPECT_EQ(values, (std::vector<float>{1}));
}

}  // namespace
}  // namespace engine::testing
