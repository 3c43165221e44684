/*
 * Checks a paintable part through its life: the buffer, material and collider it sets up, the
 * border points that strokes reach, the completion it reports to the lesson, and what it releases
 * when destroyed. Most tests use the fixture's ready-made part; those that need other settings
 * build a second one, filling in its fields while its entity is inactive. The progress tests feed
 * touch points straight to UpdateBorderPoints and then call the checks themselves, so no touch
 * input or drawing is involved.
 */
#include "SpriteColoringFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/gfx/Graphics.h"
#include "engine/physics/BoxCollider2D.h"

namespace sprite_coloring_test {
namespace {

using PaintableTest = SpriteColoringTest;

TEST(BorderPoint, MarksStrictlyInsideHalfAUnitAndNeverUnmarks) {
    struct Case { Vector3 touch; bool painted; };
    // The point sits at the origin, so the diagonal touches are about 0.42 and 0.51 away: the
    // first marks it, the second does not, although both offsets are below 0.5 on each axis.
    for (const Case& c : std::vector<Case>{{{0.5f, 0, 0}, false},
                                           {{0.49f, 0, 0}, true},
                                           {{0.3f, 0.3f, 0}, true},
                                           {{0.36f, 0.36f, 0}, false},
                                           {{0, 0.1f, 99}, true}}) {  // z is ignored
        BorderPoint p;
        p.CheckStatus(c.touch);
        EXPECT_EQ(p.HasBeenPainted(), c.painted) << c.touch.x << "," << c.touch.y;
    }
    BorderPoint p;
    p.CheckStatus({0, 0, 0});
    // A later touch far away must leave the mark in place; only Reset takes it off.
    p.CheckStatus({100, 100, 0});
    EXPECT_TRUE(p.HasBeenPainted());
    p.Reset();
    EXPECT_FALSE(p.HasBeenPainted());
}

TEST_F(PaintableTest, SetupMakesBufferMaterialAndColliderOfThePart) {
    EXPECT_EQ(part->TexWidth(), 40);
    EXPECT_EQ(part->TexHeight(), 20);
    ASSERT_TRUE(part->Buffer());
    EXPECT_EQ(part->Buffer()->width(), 40);
    EXPECT_EQ(part->Buffer()->filterMode, FilterMode::Bilinear);
    EXPECT_EQ(BufferPixel(5, 5), Color32(0, 0, 0, 0)) << "transparent by default";
    ASSERT_TRUE(part->Mat());
    EXPECT_EQ(part->Renderer()->sharedMaterial(), part->Mat());
    EXPECT_EQ(part->Mat()->GetTexture("_OverlayTex"), part->Buffer());
    EXPECT_EQ(part->Mat()->GetTexture("_MainTex"), part->Sprite()->texture());
    EXPECT_EQ(part->Mat()->GetFloat("_OverlayOpacity"), 1.0f);
    EXPECT_EQ(part->Mat()->GetInt("_HideBase"), 0);
    ASSERT_TRUE(part->PolyCollider());
    EXPECT_EQ(part->PolyCollider()->size(), Vector2(4, 2));
    EXPECT_TRUE(part->Progress());

    // A second part with texScale 2, hideBase and an opaque starting colour.
    Entity* e = Entity::Create("Big", lesson->transform());
    e->AddComponent<SpriteRenderer>()->sprite = SolidSprite(30, 10, {255, 255, 255, 255}, 10);
    // The entity is inactive while the component is added, so the part sets itself up on
    // activation with these fields in place. Set afterwards, they would come too late for the
    // buffer, which is 30 x 2 by 10 x 2 pixels here.
    e->SetActive(false);
    auto* big = e->AddComponent<Paintable>();
    big->texScale = 2;
    big->hideBase = true;
    big->transparent = false;
    big->initColor = Color::green();
    e->SetActive(true);
    EXPECT_EQ(big->Buffer()->width(), 60);
    EXPECT_EQ(big->Buffer()->height(), 20);
    EXPECT_EQ(big->Mat()->GetInt("_HideBase"), 1);
    EXPECT_EQ(Pixel(*big->Buffer(), 59, 19), Color32(0, 255, 0, 255));
}

TEST_F(PaintableTest, ScreenSizedPartFillsTheMainCameraView) {
    // Orthographic size 5 makes the view 10 units high, and aspect 0.5 makes it 5 wide. The sprite
    // is 8 pixels at 8 a unit, thus one unit square, so the scale that fills the view is (5, 10).
    // The aspect has to be set before the part is activated and measures the view.
    main->SetAspect(0.5f);
    Entity* e = Entity::Create("Screen", lesson->transform());
    e->AddComponent<SpriteRenderer>()->sprite = SolidSprite(8, 8, {255, 255, 255, 255}, 8);
    e->SetActive(false);
    auto* p = e->AddComponent<Paintable>();
    p->useScreenSize = true;
    p->texScale = 2;
    e->SetActive(true);
    EXPECT_EQ(e->transform()->localScale(), Vector3(5, 10, 1));
    EXPECT_EQ(p->Buffer()->width(), Screen::width * 2);
    EXPECT_EQ(p->Buffer()->height(), Screen::height * 2);
}

TEST_F(PaintableTest, StartingImageReplacesTheClearColourAlphaIncluded) {
    Entity* e = Entity::Create("Textured", lesson->transform());
    e->AddComponent<SpriteRenderer>()->sprite = SolidSprite(20, 10, {255, 255, 255, 255}, 10);
    e->SetActive(false);
    auto* p = e->AddComponent<Paintable>();
    p->transparent = false;
    p->initColor = Color::red();
    p->useTexture = true;
    p->initTexture = SolidTexture(5, 5, {0, 0, 255, 128});
    e->SetActive(true);
    // The 5 x 5 image is stretched over the 20 x 10 buffer, so two corners and the middle are
    // probed. Alpha 128 with no red left shows that the image was copied, not blended over the
    // starting colour.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {10, 5}, {19, 9}})
        EXPECT_EQ(Pixel(*p->Buffer(), x, y), Color32(0, 0, 255, 128));
    EXPECT_EQ(RenderTexture::active, nullptr) << "the previous target is active again";
}

TEST_F(PaintableTest, DestroyingThePartReleasesItsBufferAndMaterial) {
    // The buffer is held by a strong pointer so that it can still be asked about its release, the
    // material by a weak one so that the test does not keep it alive itself.
    RenderTexturePtr buffer = part->Buffer();
    std::weak_ptr<Material> mat = part->Mat();
    TexturePtr content = part->Sprite()->texture();
    Destroy(part->entity());
    StepFrames(1);
    EXPECT_TRUE(buffer->wasReleased());
    EXPECT_TRUE(mat.expired());
    EXPECT_EQ(content->GetPixel32(3, 3), Color32(255, 255, 255, 255)) << "the content texture is not the part's to free";
}

TEST_F(PaintableTest, EraserResetsEveryBorderPointWhereverItMoves) {
    // The points are at least one unit apart, so each touch below reaches just one of them.
    part->borderPoints = {{{2, 1, 0}}, {{3, 1, 0}}, {{-50, 40, 0}}};
    part->UpdateBorderPoints({2, 1, 0});
    part->UpdateBorderPoints({3.2f, 1, 0});
    part->UpdateBorderPoints({-50, 40.3f, 0});
    for (const BorderPoint& p : part->borderPoints) EXPECT_TRUE(p.HasBeenPainted());
    EXPECT_EQ(part->progressCounter(), 2);
    brush->SetBrushType(BrushType::Eraser);
    // No border point is anywhere near this position, so the reset cannot come from a distance
    // test.
    part->UpdateBorderPoints({100, 100, 0});
    for (const BorderPoint& p : part->borderPoints) EXPECT_FALSE(p.HasBeenPainted());
}

TEST_F(PaintableTest, HalfWayCheckNeedsTwoReachedPointsAndRepeats) {
    int raised = 0;
    // The handler writes to a local variable by reference, so it has to be removed before the test
    // returns; the event belongs to the class and not to this part.
    Subscription sub = Paintable::HalfPaintingCompleted.Add([&] { ++raised; });
    part->borderPoints = {{{0, 0, 0}}, {{5, 0, 0}}, {{10, 0, 0}}};
    part->UpdateBorderPoints({0, 0, 0});
    part->CheckNextButtonStatus();
    EXPECT_EQ(raised, 0) << "one point is not enough";
    part->UpdateBorderPoints({5, 0, 0});
    part->CheckNextButtonStatus();
    part->CheckNextButtonStatus();
    EXPECT_EQ(raised, 2) << "two points raise it on every check";
    sub.Remove();
}

TEST_F(PaintableTest, CompletionTellsTheLessonOnceThenStartsClean) {
    part->borderPoints = {{{0, 0, 0}}, {{5, 0, 0}}};
    part->UpdateBorderPoints({0, 0, 0});
    part->CheckProgress();
    EXPECT_EQ(lesson->completedSteps(), 0) << "one point still unreached";
    part->UpdateBorderPoints({5, 0, 0});
    // Both points are reached by now, so the editing flag is the only thing that holds completion
    // back.
    part->SetIsEditing(true);
    part->CheckProgress();
    EXPECT_EQ(lesson->completedSteps(), 0) << "a stroke in progress holds the check";
    part->SetIsEditing(false);
    part->CheckProgress();
    EXPECT_EQ(lesson->completedSteps(), 1);
    EXPECT_TRUE(part->IsPaintingDone());
    // Completion unmarks the points, which is why the next check finds them unreached and does not
    // count a second step.
    for (const BorderPoint& p : part->borderPoints) EXPECT_FALSE(p.HasBeenPainted());
    part->CheckProgress();
    EXPECT_EQ(lesson->completedSteps(), 1);

    part->borderPoints.clear();
    // With no points there is nothing left unreached and nothing to unmark, so two checks take the
    // count from 1 to 3.
    part->CheckProgress();
    part->CheckProgress();
    EXPECT_EQ(lesson->completedSteps(), 3) << "an empty list completes at every check";
    part->ResetPaintable();
    EXPECT_FALSE(part->IsPaintingDone());
}

}  // namespace
}  // namespace sprite_coloring_test
