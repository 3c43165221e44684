/*
 * Drives PaintManager through whole frames and compares exact pixels, in the window and in the
 * paint layer. The fixture puts up a main camera; MakePainted builds a sprite that is its own
 * mask, and the next Step lets the manager make its layer. The tests then paint by texel, by
 * window point, through the tools or with injected touches, and check the outcome with
 * ExpectShown, ReadPixels or single texels. Undo counts and states are checked alongside, since a
 * change can look right and still be recorded wrongly.
 */
#include "engine/paint/PaintManager.h"

#include <cstring>
#include <vector>

#include "engine/gfx/WindowFrame.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/gfx_scene/SceneTestUtil.h"

namespace scenetest {
namespace {

constexpr int S = 16;  // the painted sprite's side; it covers window pixels (24..39, 16..31)
// The sprite is centred on window point (32, 24) and drawn one texel to a pixel, so texel (x, y)
// shows at (Left + x, Bottom + y).
constexpr int Left = 24, Bottom = 16;

bool Same(Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Opaque white where inside(x, y), clear elsewhere.
template <class F>
TexturePtr MaskOf(F inside) {
    auto t = Texture2D::Create(S, S, TextureFormat::RGBA32, false);
    t->filterMode = FilterMode::Point;
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) t->SetPixel32(x, y, inside(x, y) ? Color32{255, 255, 255, 255} : Color32{0, 0, 0, 0});
    return t;
}
// The upper bounds are exclusive: columns 2 to 8 and rows 3 to 12, a box of 7 x 10 texels.
bool InBox(int x, int y) { return x >= 2 && x < 9 && y >= 3 && y < 13; }

class PaintTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        MakeCamera()->entity()->tag = "MainCamera";
    }
    // A sprite that is its own mask (as a coloring part is), painted through AlphaMaskPaint.
    PaintManager* MakePainted(TexturePtr mask, Vector3 at = {}) {
        Entity* e = Entity::Create("Part");
        e->transform()->SetPosition(at);
        auto* sr = e->AddComponent<SpriteRenderer>();
        // At 10 texels per unit, one world unit is ten window pixels: an entity at x = -2 shows 20
        // pixels further left. Brush sizes scale the same way, so a size of 0.3 is a radius of 3
        // texels.
        sr->sprite = Sprite::Create(mask, Rect(0, 0, float(mask->width()), float(mask->height())), {0.5f, 0.5f}, 10.0f);
        auto* pm = e->AddComponent<PaintManager>();
        pm->material = std::make_shared<Material>("AlphaMaskPaint");
        pm->material->SetTexture("_MaskTex", mask);
        // Keeps the pointer from painting, so a test sees only the paint it asks for. The pointer
        // tests switch it on again.
        pm->paintObject().processInput = false;
        return pm;
    }
    // Whole numbers are texel corners and halves are centres: Screen(6.5f, 7.5f) is (30.5, 23.5),
    // the middle of texel (6, 7).
    static Vector2 Screen(float tx, float ty) { return {Left + tx, Bottom + ty}; }
    // The sprite's window pixels show `in` where inside(x, y), black elsewhere.
    void ExpectShown(bool (*inside)(int, int), Color32 in) const {
        for (int y = 0; y < S; ++y)
            for (int x = 0; x < S; ++x)
                ASSERT_TRUE(Same(Px(Left + x, Bottom + y), inside(x, y) ? in : Black)) << x << "," << y;
    }
};

TEST_F(PaintTest, StartsAsItsSpriteAndShowsPaintOnlyInsideTheMask) {
    struct Case { const char* name; bool (*inside)(int, int); };
    for (const Case& c : std::vector<Case>{
             {"box", InBox},
             {"disc", [](int x, int y) { return (x - 8) * (x - 8) + (y - 7) * (y - 7) < 30; }},
             {"whole", [](int, int) { return true; }},
             {"edge", [](int x, int) { return x >= 10; }}}) {
        SCOPED_TRACE(c.name);
        PaintManager* pm = MakePainted(MaskOf(c.inside));
        Step();
        ASSERT_TRUE(pm->initialized());
        // The layer may be cut down to the mask's bounds, but it must not take more texels than
        // the sprite itself.
        EXPECT_LE(pm->layer()->texture()->width() * pm->layer()->texture()->height(), S * S);
        Step();
        ExpectShown(c.inside, White);
        pm->tools().FillWithColor(Color(1, 0, 0, 1));
        Step();
        ExpectShown(c.inside, Red);
        // The next case draws over the same window pixels, so this sprite is destroyed and given a
        // frame to go first.
        Destroy(pm->entity());
        Step();
    }
}

// Trimmed to its layer, a painted sprite must look, take taps and trace as before, let its
// full-size picture and mask go, and keep masking after the layer is made anew.
TEST_F(PaintTest, TrimmedSpriteShowsAndMasksAsTheWholeOne) {
    struct Case { const char* name; bool (*inside)(int, int); };
    for (const Case& c : std::vector<Case>{
             {"box", InBox},
             {"disc", [](int x, int y) { return (x - 8) * (x - 8) + (y - 7) * (y - 7) < 30; }},
             {"edge", [](int x, int) { return x >= 10; }}}) {
        SCOPED_TRACE(c.name);
        std::weak_ptr<Texture2D> square;
        PaintManager* pm = nullptr;
        {
            TexturePtr mask = MaskOf(c.inside);
            // A weak pointer watches the texture without keeping it alive. The local handle ends
            // with this block, so from there on the texture lives only as long as the objects
            // under test hold it.
            square = mask;
            pm = MakePainted(mask);
        }
        Step();
        ASSERT_TRUE(pm->initialized());
        PolygonCollider2D* traced = pm->entity()->AddComponent<PolygonCollider2D>();
        ASSERT_TRUE(traced->ShapeFromSprite(*pm->renderer()->sprite));
        // The outline and the texel are taken before trimming, as the reference for the same
        // queries afterwards.
        const std::vector<Vector2> path = traced->GetPath(0);
        Vector2 before;
        ASSERT_TRUE(pm->ScreenToTexel(Screen(6.5f, 7.5f), before));
        pm->tools().FillWithColor(Color(1, 0, 0, 1));

        ASSERT_TRUE(pm->TrimSprite());
        EXPECT_TRUE(square.expired());
        EXPECT_EQ(pm->renderer()->sprite->texture(), pm->layer()->texture());
        Step();
        ExpectShown(c.inside, Red);
        Vector2 after;
        // Texels are still counted from the corner of the full-size sprite. For the box the kept
        // pixels start at (1, 2), so an answer counted from the trimmed texture would be off by
        // that much.
        ASSERT_TRUE(pm->ScreenToTexel(Screen(6.5f, 7.5f), after));
        EXPECT_EQ(after, before);
        ASSERT_TRUE(traced->ShapeFromSprite(*pm->renderer()->sprite));
        EXPECT_EQ(traced->GetPath(0), path);

        // Made anew, the layer starts from the paint shown and paints inside the mask only.
        const std::vector<Color32> shown = pm->ReadPixels();
        // The full-size mask is already gone, so the new layer has to find its mask without it.
        // The blue fill below would spill outside the shape if the mask were lost.
        ASSERT_TRUE(pm->Init());
        EXPECT_EQ(pm->ReadPixels(), shown);
        pm->tools().FillWithColor(Color(0, 0, 1, 1));
        Step();
        ExpectShown(c.inside, Blue);
        Destroy(pm->entity());
        Step();
    }
}

TEST_F(PaintTest, ShaderMasksPaintItselfWhenThePaintIsNotMasked) {
    // The general program: a full-size unmasked paint texture, multiplied by the mask's alpha.
    auto paint = Texture2D::Create(S, S, TextureFormat::RGBA32, false);
    paint->filterMode = FilterMode::Point;
    paint->SetPixels32(std::vector<Color32>(S * S, Color32{0, 0, 255, 255}));
    auto mask = MaskOf(InBox);
    Entity* e = Entity::Create("Shown");
    auto* sr = e->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(mask, Rect(0, 0, S, S), {0.5f, 0.5f}, 10.0f);
    // The sprite's own texture is the mask; drawn as _MainTex it would show the box white instead
    // of blue.
    sr->spriteTextureAsMain = false;
    auto m = std::make_shared<Material>("AlphaMaskPaint");
    m->SetTexture("_MainTex", paint);
    m->SetTexture("_MaskTex", mask);
    sr->sharedMaterials = {m};
    Step();
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x)
            ASSERT_TRUE(Same(Px(Left + x, Bottom + y), InBox(x, y) ? Blue : Black)) << x << "," << y;
}

TEST_F(PaintTest, ReadBackIsFullSizeAndClearOutsideTheKeptPixels) {
    PaintManager* pm = MakePainted(MaskOf(InBox));
    Step();
    pm->brush().color = Color(0, 1, 0, 1);
    // A radius of 3 texels covers texel (5, 8), while the centre of (3, 4) is about 3.8 away from
    // the dab's centre and keeps the white start.
    pm->brush().size = 0.3f;
    pm->paintObject().DrawPointTexel({5, 8});
    std::vector<Color32> px = pm->ReadPixels();
    ASSERT_EQ(px.size(), size_t(S * S));
    EXPECT_TRUE(Same(px[5 + 8 * S], Green));
    EXPECT_TRUE(Same(px[3 + 4 * S], White));
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x)
            if (!InBox(x, y)) { ASSERT_TRUE(Same(px[size_t(x + y * S)], Color32{0, 0, 0, 0})) << x << "," << y; }
    // Only the mask's bounds and a clear texel around them are kept.
    EXPECT_EQ(pm->layer()->crop(), (RectInt{1, 2, 9, 12}));
}

TEST_F(PaintTest, UndoRedoAndDepth) {
    PaintManager* pm = MakePainted(MaskOf([](int, int) { return true; }));
    Step();
    pm->brush().color = Color(0, 0, 0, 1);
    // A radius of 2 texels keeps the three dabs, 5 texels apart, from overlapping, so each state
    // differs from the one before in a place of its own.
    pm->brush().size = 0.2f;
    int raised = 0;
    auto sub = pm->undo().OnCommitted.Add([&] { ++raised; });
    // states[i] is the picture after i dabs, with the untouched start at 0, so an index is also a
    // position in the undo history.
    std::vector<std::vector<Color32>> states{pm->ReadPixels()};
    for (float x : {3.0f, 8.0f, 13.0f}) {
        pm->paintObject().DrawPoint(Screen(x, 8));
        states.push_back(pm->ReadPixels());
    }
    EXPECT_EQ(pm->undo().committed(), 3u);
    EXPECT_EQ(raised, 3);
    EXPECT_TRUE(pm->undo().Undo());
    EXPECT_EQ(pm->ReadPixels(), states[2]);
    EXPECT_TRUE(pm->undo().Redo());
    EXPECT_EQ(pm->ReadPixels(), states[3]);
    EXPECT_FALSE(pm->undo().Redo());
    // All the way back and forth twice over the one tile every state shares: each step must
    // leave what the step back needs.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 2; i >= 0; --i) {
            ASSERT_TRUE(pm->undo().Undo());
            EXPECT_EQ(pm->ReadPixels(), states[size_t(i)]) << "undo to " << i;
        }
        for (int i = 1; i <= 3; ++i) {
            ASSERT_TRUE(pm->undo().Redo());
            EXPECT_EQ(pm->ReadPixels(), states[size_t(i)]) << "redo to " << i;
        }
    }
    // Depth 2 keeps the last two states only.
    pm->undo().depth = 2;
    // This is the fourth dab. With depth 2 only the steps from 4 to 3 and from 3 to 2 are left, so
    // the third undo fails and the picture stays at states[2].
    pm->paintObject().DrawPoint(Screen(8, 3));
    EXPECT_TRUE(pm->undo().Undo());
    EXPECT_TRUE(pm->undo().Undo());
    EXPECT_FALSE(pm->undo().Undo());
    EXPECT_EQ(pm->ReadPixels(), states[2]);
    // A new state drops the redo states.
    pm->paintObject().DrawPoint(Screen(3, 3));
    EXPECT_FALSE(pm->undo().CanRedo());
    // The listener refers to the local counter, so it has to go before the counter does.
    sub.Remove();
}

TEST_F(PaintTest, GrowingStampsUnrecordedAndOneRecordedAreOneState) {
    PaintManager* pm = MakePainted(MaskOf(InBox));
    Step();
    const std::vector<Color32> start = pm->ReadPixels();
    pm->brush().color = Color(1, 0, 0, 1);
    UndoStates& undo = pm->undo();
    // Stamps made while this is off change the layer without adding a state, yet the undo at the
    // end has to take them back as well.
    undo.recording = false;
    for (float size = 0.05f; size < 1.2f; size += 0.1f) {
        pm->brush().size = size;
        pm->paintObject().DrawPoint(Screen(5, 7), 1, 1);
        // The gradient stamp the fill draws over each growing stamp.
        pm->brush().size = 0.1f;
        pm->brush().color = Color(1, 1, 0, 1);
        pm->paintObject().DrawPoint(Screen(5, 7), 1, 1);
        pm->brush().color = Color(1, 0, 0, 1);
        Step();
    }
    EXPECT_EQ(undo.committed(), 0u);
    undo.recording = true;
    // A radius of 13 texels reaches well past the box's farthest corner, about 7.2 from (5, 7), so
    // no yellow of the smaller stamps may remain.
    pm->brush().size = 1.3f;
    pm->paintObject().DrawPoint(Screen(5, 7), 1, 1);
    pm->paintObject().FinishPainting();
    EXPECT_EQ(undo.committed(), 1u);
    for (int y = 3; y < 13; ++y)
        for (int x = 2; x < 9; ++x) ASSERT_TRUE(Same(pm->layer()->At(x, y), Red)) << x << "," << y;
    // One undo must go back to before the first unrecorded stamp, not merely to before the
    // recorded one.
    EXPECT_TRUE(undo.Undo());
    EXPECT_EQ(pm->ReadPixels(), start);
    EXPECT_FALSE(undo.CanUndo());
}

TEST_F(PaintTest, ReinitializeDropsPaintAndStatesButKeepsTheirSettingsAndListeners) {
    PaintManager* pm = MakePainted(MaskOf(InBox));
    pm->undo().depth = 3;  // set before the layer exists
    int raised = 0;
    auto sub = pm->undo().OnCommitted.Add([&] { ++raised; });
    Step();
    const std::vector<Color32> start = pm->ReadPixels();
    pm->tools().FillWithColor(Color(0, 0, 1, 1));
    ASSERT_TRUE(pm->undo().CanUndo());
    // The paint and the states go, but the depth set earlier and the listener added to the same
    // undo object must carry over.
    ASSERT_TRUE(pm->Init());
    EXPECT_EQ(pm->ReadPixels(), start);
    EXPECT_FALSE(pm->undo().CanUndo());
    Step();
    EXPECT_TRUE(Same(Px(Left + 4, Bottom + 5), White));
    for (int i = 0; i < 4; ++i) pm->paintObject().DrawPointTexel({4, 5});
    // One fill before Init and four dabs after it make five, so neither count starts again.
    // committed() counts the commits made, not the states kept; the undo loop below finds only the
    // 3 that the depth allows.
    EXPECT_EQ(raised, 5);
    EXPECT_EQ(pm->undo().committed(), 5u);
    int undone = 0;
    while (pm->undo().Undo()) ++undone;
    EXPECT_EQ(undone, 3);
    sub.Remove();
}

TEST_F(PaintTest, PatternTilesInTheObjectsTexelsTintedByTheBrush) {
    PaintManager* pm = MakePainted(MaskOf([](int, int) { return true; }));
    Step();
    auto pattern = Texture2D::Create(2, 1, TextureFormat::RGBA32, false);
    pattern->SetPixels32(std::vector<Color32>{{255, 255, 255, 255}, {0, 0, 0, 255}});
    // Each pattern texel covers 2 x 2 layer texels, counted from the layer's corner and not from
    // the dab.
    pm->tools().brushTool = {true, pattern, {2, 2}};
    pm->brush().color = Color(1, 0, 0, 1);
    pm->brush().size = 0.8f;
    pm->paintObject().DrawPointTexel({8, 8});
    // Texels 4 and 5 give x / 2 = 2, the white pattern texel tinted red; 6 and 7 give 3, the black
    // one, which a tint leaves black.
    for (int x = 4; x < 12; ++x) EXPECT_TRUE(Same(pm->layer()->At(x, 8), (x / 2) % 2 ? Black : Red)) << x;
}

// A coloring part starts white, and the pattern tools paint in the additive mode: the pattern's
// colour must still show over the white, in either mode.
TEST_F(PaintTest, PatternShowsOverAWhiteStartInEitherMode) {
    // A plain sum over white would clamp at 255 in each channel and leave the start white, so the
    // additive mode needs this check as much as the default one.
    for (PaintMode mode : {PaintMode::Default, PaintMode::Additive}) {
        PaintManager* pm = MakePainted(MaskOf([](int, int) { return true; }));
        Step();
        auto pattern = Texture2D::Create(2, 1, TextureFormat::RGBA32, false);
        // The second texel is clear, so the white start must show through it where the pattern
        // above had black.
        pattern->SetPixels32(std::vector<Color32>{{255, 255, 255, 255}, {0, 0, 0, 0}});
        pm->tools().brushTool = {true, pattern, {2, 2}};
        pm->brush().color = Color(1, 0, 0, 1);
        pm->brush().mode = mode;
        pm->brush().size = 0.8f;
        pm->paintObject().DrawPointTexel({8, 8});
        for (int x = 4; x < 12; ++x)
            EXPECT_TRUE(Same(pm->layer()->At(x, 8), (x / 2) % 2 ? White : Red)) << int(mode) << " at " << x;
        engine::Destroy(pm->entity());
        Step();
    }
}

TEST_F(PaintTest, SharedBrushServesEveryManagerThatUsesIt) {
    PaintManager* a = MakePainted(MaskOf([](int, int) { return true; }), {-2, 0, 0});
    PaintManager* b = MakePainted(MaskOf([](int, int) { return true; }), {2, 0, 0});
    Step();
    // Only this manager follows the shared brush; the other keeps its own, and the two dabs at the
    // same texel must come out in different colours.
    a->sharedBrush = true;
    SharedBrush().color = Color(0, 1, 0, 1);
    SharedBrush().size = 0.3f;
    b->brush().color = Color(1, 0, 0, 1);
    b->brush().size = 0.3f;
    a->paintObject().DrawPointTexel({8, 8});
    b->paintObject().DrawPointTexel({8, 8});
    EXPECT_TRUE(Same(a->layer()->At(8, 8), Green));
    EXPECT_TRUE(Same(b->layer()->At(8, 8), Red));
    a->sharedBrush = false;
    a->brush().color = Color(0, 0, 1, 1);
    a->paintObject().DrawPointTexel({8, 8});
    EXPECT_TRUE(Same(a->layer()->At(8, 8), Blue));
    // Setting the manager's own colour after leaving the shared brush must not write through to
    // the shared one.
    EXPECT_EQ(Color32(SharedBrush().color), Green);
}

TEST_F(PaintTest, PointerStrokeShowsInTheFrameItMovedWithoutGaps) {
    PaintManager* pm = MakePainted(MaskOf([](int, int) { return true; }));
    Step();
    pm->paintObject().processInput = true;
    pm->brush().color = Color(0, 0, 1, 1);
    // The dab is only 3 texels across, and the finger then moves 13 pixels in one frame. Dabs at
    // the two ends alone would leave a gap between them.
    pm->brush().size = 0.15f;
    InputInjector::TouchBegin(0, Left + 1.5f, Bottom + 8.5f);
    Step();
    EXPECT_TRUE(Same(Px(Left + 1, Bottom + 8), Blue));
    EXPECT_TRUE(Same(Px(Left + 14, Bottom + 8), White));
    InputInjector::TouchMove(0, Left + 14.5f, Bottom + 8.5f);
    Step();
    for (int x = 1; x <= 14; ++x) EXPECT_TRUE(Same(Px(Left + x, Bottom + 8), Blue)) << x;
    // A stroke is one state however many frames it takes, so nothing is committed until the finger
    // lifts.
    EXPECT_EQ(pm->undo().committed(), 0u);
    InputInjector::TouchEnd(0, Left + 14.5f, Bottom + 8.5f);
    Step(2);
    EXPECT_EQ(pm->undo().committed(), 1u);
    // A stroke from far off the object paints where it crosses, evenly.
    InputInjector::TouchBegin(0, -4e8f, Bottom + 4.5f);
    Step();
    InputInjector::TouchMove(0, Left + 10.5f, Bottom + 4.5f);
    Step();
    for (int x = 0; x <= 10; ++x) EXPECT_TRUE(Same(Px(Left + x, Bottom + 4), Blue)) << x;
    // The stroke ends at 10.5 and reaches 1.5 further, to 12, so pixel 13 stays white.
    EXPECT_TRUE(Same(Px(Left + 13, Bottom + 4), White));
    InputInjector::TouchEnd(0, Left + 10.5f, Bottom + 4.5f);
    Step();
    // Off, the feed leaves the object alone.
    PaintInput::enabled = false;
    InputInjector::TouchBegin(0, Left + 8.5f, Bottom + 2.5f);
    Step();
    EXPECT_TRUE(Same(Px(Left + 8, Bottom + 2), White));
    InputInjector::TouchEnd(0, Left + 8.5f, Bottom + 2.5f);
    Step();
}

TEST_F(PaintTest, ReleaseByAHandlerBeforeTheFeedPaintsTheLastMovement) {
    // A finger moves and lifts within one frame, and a handler earlier in that frame ends the
    // stroke, as a part's pointer-up does: the movement is still painted, then committed.
    PaintManager* pm = MakePainted(MaskOf([](int, int) { return true; }));
    Step();
    pm->paintObject().processInput = true;
    pm->brush().color = Color(0, 0, 1, 1);
    pm->brush().size = 0.15f;
    // The handler turns processInput off before it finishes the stroke, so the movement to (14.5,
    // 8.5) must be painted although the object no longer takes input when the feed runs.
    const int handler = World::AddSystem(Phase::UIEvents, [pm] {
        if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Ended) {
            pm->paintObject().processInput = false;
            pm->paintObject().FinishPainting();
        }
    });
    InputInjector::TouchBegin(0, Left + 1.5f, Bottom + 8.5f);
    Step();
    // Both events go in before a single Step, so no frame shows the finger moved but still down.
    InputInjector::TouchMove(0, Left + 14.5f, Bottom + 8.5f);
    InputInjector::TouchEnd(0, Left + 14.5f, Bottom + 8.5f);
    Step();
    // The handler holds a plain pointer to the manager and would also react to the finger lifted
    // at the end of this test.
    World::RemoveSystem(handler);
    for (int x = 1; x <= 14; ++x) EXPECT_TRUE(Same(Px(Left + x, Bottom + 8), Blue)) << x;
    EXPECT_FALSE(pm->paintObject().painting());
    EXPECT_EQ(pm->undo().committed(), 1u);
    // A stroke drawn by code is not pulled toward the finger.
    InputInjector::TouchBegin(0, Left + 14.5f, Bottom + 2.5f);
    Step();
    pm->paintObject().DrawPoint(Screen(1.5f, 2.5f));
    Step();
    EXPECT_TRUE(Same(Px(Left + 1, Bottom + 2), Blue));
    // A line from the dab at 1.5 to the finger at 14.5 would cross pixel 8, so white here shows
    // that none was drawn.
    EXPECT_TRUE(Same(Px(Left + 8, Bottom + 2), White));
    InputInjector::TouchEnd(0, Left + 14.5f, Bottom + 2.5f);
    Step();
}

TEST_F(PaintTest, ManagersSharingASourceMaterialShowTheirOwnLayers) {
    auto mask = MaskOf([](int, int) { return true; });
    PaintManager* a = MakePainted(mask, {-2, 0, 0});
    PaintManager* b = MakePainted(mask, {2, 0, 0});
    // Set before the Step that makes the layers. If both sprites drew with this one material
    // directly, filling the first would recolour the second.
    b->material = a->material;
    Step();
    a->tools().FillWithColor(Color(1, 0, 0, 1));
    Step();
    // The entities stand 2 units to either side, so their pixels are shifted by 20 left and right;
    // both checks look at texel (8, 8).
    EXPECT_TRUE(Same(Px(Left - 20 + 8, Bottom + 8), Red));
    EXPECT_TRUE(Same(Px(Left + 20 + 8, Bottom + 8), White));
}

TEST_F(PaintTest, GradientToolRunsBetweenItsColours) {
    PaintManager* pm = MakePainted(MaskOf([](int, int) { return true; }));
    Step();
    pm->tools().DrawGradient({0, 0}, {S, 0}, Color(1, 0, 0, 1), Color(0, 0, 1, 1));
    EXPECT_EQ(pm->undo().committed(), 1u);
    // One above the largest channel value, so the first texel passes the strict comparison even at
    // full red.
    int lastRed = 256;
    for (int x = 0; x < S; ++x) {
        Color32 c = pm->layer()->At(x, 5);
        EXPECT_EQ(c.a, 255);
        // Red and blue are mixed in shares that add up to one, so what one channel loses by
        // rounding the other has to gain.
        EXPECT_EQ(int(c.r) + int(c.b), 255) << x;
        EXPECT_LT(c.r, lastRed) << x;
        lastRed = c.r;
    }
    // The end colours need not be exact: a texel sampled at its centre is 1/32 of the way along,
    // which gives a red of about 247.
    EXPECT_GT(pm->layer()->At(0, 5).r, 240);
    EXPECT_GT(pm->layer()->At(S - 1, 5).b, 240);
}

TEST_F(PaintTest, UndoStateHoldsOnlyTheTilesAStrokeTouched) {
    auto mask = Texture2D::Create(1024, 1024, TextureFormat::RGBA32, false);
    mask->SetPixels32(std::vector<Color32>(1024 * 1024, White));
    PaintManager* pm = MakePainted(mask);
    Step();
    pm->brush().size = 0.2f;  // 2 texels
    pm->paintObject().DrawPointTexel({500, 500});
    ASSERT_EQ(pm->undo().committed(), 1u);
    // The size of one tile at 4 bytes a texel. A copy of the whole 1024 x 1024 picture would take
    // 4 MiB.
    const size_t tile = PaintLayer::TileSize * PaintLayer::TileSize * 4;
    EXPECT_LE(pm->undo().bytes(), 4 * tile);  // one copy of at most four tiles
    // Undoing must turn the saved tiles into the redo copy, not keep both the old and the new
    // pixels.
    ASSERT_TRUE(pm->undo().Undo());
    EXPECT_LE(pm->undo().bytes(), 4 * tile);  // and still one once it is redo
}

TEST_F(PaintTest, PaintedTexelsDamageOnlyTheirWindowRects) {
    // A 40 x 40 layer (window pixels 12..51, 4..43); the growing stamp's later frames redraw
    // its ring, not its disc, and the kept pixels are what a full redraw gives.
    constexpr int Side = 40;
    auto mask = Texture2D::Create(Side, Side, TextureFormat::RGBA32, false);
    mask->SetPixels32(std::vector<Color32>(Side * Side, White));
    PaintManager* pm = MakePainted(mask);
    // Lets the first full draw pass, so the rects measured later come from the stamps.
    Step(3);
    auto changedArea = [] {
        int64_t a = 0;
        // Overlapping rects are counted twice, so the sum can only overstate the area, and the
        // upper limits below stay strict.
        for (RectInt r : WindowFrame::changedRects()) a += int64_t(r.width) * r.height;
        return a;
    };
    pm->brush().color = Color(1, 0, 0, 1);
    auto redrawn = [](int x, int y) {
        for (RectInt r : WindowFrame::changedRects())
            if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return true;
        return false;
    };
    // The third stamp grows over the second's solid disc: its middle is not drawn again.
    struct Case { float size; int64_t most; bool middle; };
    // The radii are 3, 12 and 14 texels. Each limit is a square of twice the radius plus 6: 12, 30
    // and 34 pixels a side, which leaves 3 spare on each edge.
    for (const Case& c : std::vector<Case>{{0.3f, 12 * 12, true}, {1.2f, 30 * 30, true}, {1.4f, 34 * 34, false}}) {
        pm->brush().size = c.size;
        pm->paintObject().DrawPointTexel({20, 20});
        Step();
        SCOPED_TRACE(c.size);
        EXPECT_GT(changedArea(), 0);
        EXPECT_LE(changedArea(), c.most);
        EXPECT_EQ(redrawn(32, 24), c.middle);
        if (!c.middle) {
            // Points 13 pixels from the middle lie outside the second stamp's radius of 12 but
            // inside the third's 14, so they are newly painted and must be redrawn.
            EXPECT_TRUE(redrawn(32 - 13, 24) && redrawn(32 + 13, 24) && redrawn(32, 24 + 13));
        }
        EXPECT_TRUE(Same(Px(32, 24), Red));
        const Color32* px = std::as_const(*window).colorBuffer8();
        // px points into the window's own buffer, which the next Step draws into, so the partly
        // redrawn picture is copied out first.
        std::vector<Color32> kept(px, px + W * H);
        WindowFrame::Invalidate();
        Step();
        ASSERT_EQ(0, std::memcmp(kept.data(), px, sizeof(Color32) * W * H));
    }
}

}  // namespace
}  // namespace scenetest
