/*
 * Drives the line brush with injected mouse input and reads back the lines it leaves as children
 * of its head, named p1, p2 and so on. Free strokes, two-tap circles, the sharing of line
 * materials, the colour of the dots and the link to the colour picker are each covered. Input only
 * counts once a frame has run, so each press, move or release is followed by a StepFrames call.
 */
#include "coloring/palettes/PaintBrush.h"
#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <vector>
#include "engine/core/Mathf.h"
#include "tests/coloring/palettes/PalettesFixture.h"

using ColoringGames::PaintBrush;

namespace {

class PaintBrushTest : public palettes_testing::PalettesFixture {
protected:
    void SetUp() override {
        PalettesFixture::SetUp();
        engine::Entity* dot = engine::Entity::Create("Pixel");
        dot->AddComponent<engine::SpriteRenderer>();
        // The dot is a template kept inactive; the dots seen at the ends of a stroke are children
        // of that stroke's line.
        dot->SetActive(false);
        engine::Entity* e = engine::Entity::Create("LineBrush");
        brush = e->AddComponent<PaintBrush>();
        brush->pixel = dot;
        brush->head = engine::Entity::Create("Head")->transform();
        brush->shade = engine::Shader::Find("Sprites/Default");
        brush->lrMat = std::make_shared<engine::Material>(brush->shade);
        // The fields above are set before this first frame, so the brush starts with its head, dot
        // and material in place.
        StepFrames(1);
    }

    // Gives null when the head has no child of that name, which lets tests assert that a line was
    // not drawn.
    engine::LineRenderer* Line(const char* name) const {
        engine::Transform* t = brush->head->Find(name);
        return t ? t->entity()->GetComponent<engine::LineRenderer>() : nullptr;
    }
    // A full tap at one point. Press and release get a frame each, since both in one frame would
    // leave the brush no held frame to see. In the free mode a tap leaves a short line; in circle
    // mode it counts as one touch.
    static void Release(float x, float y) {
        engine::InputInjector::MouseMove(x, y);
        engine::InputInjector::MouseButton(0, true);
        StepFrames(1);
        engine::InputInjector::MouseButton(0, false);
        StepFrames(1);
    }

    PaintBrush* brush = nullptr;
};

TEST_F(PaintBrushTest, StrokeOfNFramesIsOneLineOfNPointsWithADotAtEachEnd) {
    engine::InputInjector::MouseMove(100, 100);
    engine::InputInjector::MouseButton(0, true);
    StepFrames(1);
    for (int i = 1; i < 5; ++i) {
        // With the press at x = 100, the held frames give x = 100, 150, 200, 250 and 300, so index
        // 4 of the line is the last moved point.
        engine::InputInjector::MouseMove(100.0f + 50 * i, 100);
        StepFrames(1);
    }
    engine::InputInjector::MouseButton(0, false);
    StepFrames(1);
    EXPECT_FALSE(brush->drawing);
    engine::LineRenderer* lr = Line("p1");
    ASSERT_NE(lr, nullptr);
    // Five held frames, and the release frame repeats the last point.
    ASSERT_EQ(lr->positionCount(), 6);
    EXPECT_NEAR(lr->GetPosition(0).x, WorldAt(100, 100).x, 1e-3);
    EXPECT_NEAR(lr->GetPosition(4).x, WorldAt(300, 100).x, 1e-3);
    EXPECT_EQ(lr->GetPosition(4).z, 0);
    EXPECT_FLOAT_EQ(lr->startWidth, 0.2f);
    ASSERT_EQ(lr->transform()->childCount(), 2);
    EXPECT_NEAR(lr->transform()->GetChild(0)->position().x, WorldAt(100, 100).x, 1e-3);
    EXPECT_NEAR(lr->transform()->GetChild(1)->position().x, WorldAt(300, 100).x, 1e-3);
    EXPECT_EQ(brush->pixels.size(), 1u);

    Release(500, 500);
    EXPECT_NE(Line("p2"), nullptr);
    EXPECT_EQ(brush->pixels.size(), 2u);

    // Key 1 clears the drawing: the lines under the head and the entries in pixels must both be
    // gone.
    engine::InputInjector::Press(engine::KeyCode::Alpha1);
    StepFrames(2);
    EXPECT_EQ(brush->head->childCount(), 0);
    EXPECT_TRUE(brush->pixels.empty());
}

TEST_F(PaintBrushTest, CircleModeTwoTapsDrawOneCircleAndTapsWhileItDrawsAreIgnored) {
    brush->StateChange(1);
    Release(900, 700);  // the release on the mode button itself
    EXPECT_EQ(brush->head->childCount(), 0);
    Release(512, 384);  // centre
    // At 100 pixels a unit, 712 - 512 = 200 pixels makes the radius of 2 that the positions below
    // are checked against.
    Release(712, 384);  // 2 units out
    ASSERT_NE(Line("p1"), nullptr);
    Release(100, 100);  // while it draws
    Release(150, 100);
    RunSeconds(7);
    EXPECT_EQ(Line("p2"), nullptr);
    engine::LineRenderer* circle = Line("p1");
    // One point per degree from index 0 to 361, so the last lies at 361 degrees, one degree past
    // the start, and the ring closes with a small overlap.
    ASSERT_EQ(circle->positionCount(), 362);
    const engine::Vector3 c = WorldAt(512, 384);
    EXPECT_NEAR(circle->GetPosition(0).x, c.x + 2, 1e-3);
    EXPECT_NEAR(circle->GetPosition(0).y, c.y, 1e-3);
    const float last = 361 * engine::Mathf::Deg2Rad;
    EXPECT_NEAR(circle->GetPosition(361).x, c.x + 2 * std::cos(last), 1e-3);
    EXPECT_NEAR(circle->GetPosition(361).y, c.y + 2 * std::sin(last), 1e-3);
    // The count is back at zero once the circle is done, so the next tap is taken as a centre and
    // draws nothing by itself.
    EXPECT_EQ(brush->touchCount, 0);

    Release(300, 300);  // a new centre
    EXPECT_FLOAT_EQ(brush->center.x, WorldAt(300, 300).x);
    EXPECT_EQ(Line("p2"), nullptr);
}

TEST_F(PaintBrushTest, OneMaterialPerColourChoiceAndEarlierLinesKeepTheirs) {
    Release(100, 100);
    engine::MaterialPtr before = Line("p1")->sharedMaterial();
    // A weak pointer watches the material without keeping it alive, so the last check sees whether
    // the brush and the lines have let go of it.
    std::weak_ptr<engine::Material> firstChoice;
    // A drag over the picker reports many changes: they make one material between them.
    brush->SetColor(engine::Color::red());
    firstChoice = brush->lrMat;
    for (float g = 0.1f; g < 1; g += 0.1f) brush->SetColor({1, g, 0, 1});
    EXPECT_EQ(brush->lrMat, firstChoice.lock());
    // Ends this choice. Until it is called SetColor recolours the same material; the first
    // SetColor after it makes a new one, which protects lines already drawn.
    brush->ColorFinished(brush->lrMat->color());
    // The line drawn before the choice still holds the starting material, still white, so picking
    // a colour did not recolour it.
    EXPECT_EQ(Line("p1")->sharedMaterial(), before);
    EXPECT_EQ(Line("p1")->sharedMaterial()->color(), engine::Color::white());

    Release(200, 200);
    EXPECT_EQ(Line("p2")->sharedMaterial(), firstChoice.lock());

    brush->SetColor(engine::Color::blue());  // a new choice: p2 keeps the first
    EXPECT_NE(brush->lrMat, firstChoice.lock());
    // The drag ended on a mix of full red, some green and no blue, so red and blue are enough to
    // show that the new blue did not reach p2.
    EXPECT_EQ(Line("p2")->sharedMaterial()->color().r, 1);
    EXPECT_EQ(Line("p2")->sharedMaterial()->color().b, 0);
    brush->ColorFinished(engine::Color::blue());

    // With p2 gone nothing uses the first choice any more, and it is released.
    engine::Destroy(Line("p2")->entity());
    // Destruction takes effect with the frame, so the line's hold on the material ends only after
    // this step.
    StepFrames(1);
    EXPECT_TRUE(firstChoice.expired());
}

TEST_F(PaintBrushTest, DotsTakeTheChosenColourUntilTheBrushIsDisabled) {
    brush->SetColor(engine::Color::green());
    EXPECT_EQ(brush->pixelRender->color, engine::Color::green());
    // Disabling puts the shared dot template back to white, so a colour chosen in one use does not
    // stay on it.
    brush->SetEnabled(false);
    EXPECT_EQ(brush->pixelRender->color, engine::Color::white());
}

}  // namespace

namespace {

TEST_F(PaintBrushTest, ColourButtonOpensThePickerAtTheLineColourAndItsChangesColourNewLines) {
    engine::Canvas* canvas = MakeCanvas("Dialogs");
    engine::Entity* dialog = engine::Entity::Create<engine::RectTransform>("Picker", canvas->transform());
    dialog->SetActive(false);
    brush->colorPicker = dialog->AddComponent<engine::ColorPickerPanel>();
    // Blue differs from the white the material starts with, so finding it in the panel shows that
    // the opening colour was read from the line material.
    brush->lrMat->SetColor(engine::Color::blue());
    brush->ChooseColorButtonClick();
    StepFrames(1);
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_EQ(brush->colorPicker->title, "Choose Line's color!");
    EXPECT_TRUE(brush->colorPicker->showAlpha);
    EXPECT_EQ(brush->colorPicker->color(), engine::Color::blue());

    brush->colorPicker->onColorChanged.Raise(engine::Color::red());
    // The final choice closes the dialog; the colour itself already arrived through the change
    // event, and the next line drawn uses it.
    brush->colorPicker->Choose();
    EXPECT_FALSE(dialog->activeSelf());
    Release(100, 100);
    EXPECT_EQ(Line("p1")->sharedMaterial()->color(), engine::Color::red());

    engine::Destroy(brush->entity());  // the dialog outlives the brush
    StepFrames(1);
    dialog->SetActive(true);
    // The component went with its entity, so the fixture's pointer is cleared rather than left
    // dangling.
    brush = nullptr;
    dialog->GetComponent<engine::ColorPickerPanel>()->onColorChanged.Raise(engine::Color::green());  // reaches nothing
}

}  // namespace
