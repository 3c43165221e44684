// The window's frame as cameras plus the canvases drawn over them: an unchanged screen is not
// drawn again, and a change is drawn once, over the rects it touches.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "SceneTestUtil.h"
#include "engine/core/Application.h"
#include "engine/gfx/WindowFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRenderer.h"

namespace scenetest {
namespace {

class WindowFrameTest : public SceneTest {
protected:
    // The screen gets the fixture's W by H size, which the tests rely on later when they expect a
    // full redraw to be the rect {0, 0, W, H} and copy W * H pixels.
    void SetUp() override {
        SceneTest::SetUp();
        Screen::width = W;
        Screen::height = H;
        Ui::Install();
        Entity* e = Entity::Create<RectTransform>("Canvas");
        canvas = e->AddComponent<Canvas>();
        canvas->UpdateRect();
    }

    // With both anchors and the pivot at the lower corner, r can be given straight in window
    // pixels, y counted upwards: {2, 30, 12, 12} covers x 2 to 13 and y 30 to 41. The repaint test
    // compares against the same numbers, so another anchor or pivot here would break its expected
    // rects.
    Image* MakeImage(Rect r, Color c) {
        Entity* e = Entity::Create<RectTransform>("Image", canvas->transform());
        auto* rt = static_cast<RectTransform*>(e->transform());
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta(r.size());
        rt->SetAnchoredPosition(r.position());
        auto* img = e->AddComponent<Image>();
        img->color = c;
        return img;
    }

    // Whether the last frame drew anything at all.
    static bool Drew() { return UiRenderer::drawCount > 0 || raster::GetCounters().fastTriangles > 0; }
    // The counts run on from frame to frame until they are cleared, so clearing before Step(3)
    // makes Drew() answer for all three frames together. Clear after applying a change and before
    // stepping.
    static void ClearCounts() {
        UiRenderer::drawCount = 0;
        raster::ResetCounters();
    }

    Canvas* canvas = nullptr;
};

TEST_F(WindowFrameTest, UnchangedScreenIsNotDrawnAndEachChangeIsDrawnOnce) {
    MakeCamera();
    SpriteRenderer* sprite = MakeSprite({0, 0, 0}, Red);
    // Half-transparent: drawn twice over one scene it would come out lighter.
    Image* veil = MakeImage({0, 0, 16, 16}, Color(1, 1, 1, 0.5f));
    // A white texture leaves the image's own colour unaltered, and keeping hold of it lets a later
    // change edit its pixels in place, without touching the image or the sprite.
    auto tex = Texture2D::Create(4, 4, TextureFormat::RGBA32, false);
    tex->SetPixels32(std::vector<Color32>(16, Color32(255, 255, 255, 255)));
    veil->sprite = Sprite::Create(tex, {0, 0, 4, 4}, {0.5f, 0.5f}, 100);
    Step();
    ASSERT_TRUE(WindowFrame::composed());
    const Color32 veiled = Px(4, 4);
    // White at half alpha over black gives 128. A second blend over that result would give about
    // 191, which is how a frame drawn over its own old picture would show up.
    EXPECT_EQ(veiled, Color32(128, 128, 128, 255));
    EXPECT_EQ(Px(32, 24), Red);

    // Nothing changes over these three frames, so neither the canvas nor the camera may draw, yet
    // the pixels from the frame before must still be in the window.
    ClearCounts();
    Step(3);
    EXPECT_FALSE(Drew());
    EXPECT_EQ(SceneRendering::lastFrame().camerasSkipped, 1);
    EXPECT_FALSE(WindowFrame::composed());
    EXPECT_EQ(Px(4, 4), veiled) << "the window keeps its picture";

    struct Change {
        const char* what;
        std::function<void()> apply;
        bool canvasDraws = true;  // some graphic touches what changed (the others are not drawn)
    };
    // Filled in by the "new image" change and used by "image disabled" after it, so those two must
    // stay in this order.
    Image* extra = nullptr;
    // The changes build on each other. The colour is put back before the image is moved, so that
    // "image moved back" returns to the very picture held in veiled; the canvas group's alpha,
    // added later, stays for the rest of the list. Where canvasDraws is false, the change lies
    // away from the veil in the corner, so the scene is rendered but no graphic has to be.
    const std::vector<Change> changes = {
        {"image colour", [&] { veil->color = Color(1, 1, 1, 0.25f); }},
        {"image colour back", [&] { veil->color = Color(1, 1, 1, 0.5f); }},
        {"image moved", [&] { static_cast<RectTransform*>(veil->transform())->SetAnchoredPosition({1, 0}); }},
        {"image moved back", [&] { static_cast<RectTransform*>(veil->transform())->SetAnchoredPosition({0, 0}); }},
        {"sprite texture pixels", [&] { tex->SetPixel32(0, 0, Blue); }},
        {"canvas group", [&] { canvas->entity()->AddComponent<CanvasGroup>()->alpha = 0.5f; }},
        {"new image", [&] { extra = MakeImage({40, 40, 8, 8}, Color::green()); }},
        {"image disabled", [&] { extra->SetEnabled(false); }, false},
        {"scene sprite moved", [&] { sprite->transform()->SetPosition({0.5f, 0, 0}); }, false},
        {"something drew into the window", [&] { window->colorBuffer8()[0] = Green; }},
        {"invalidate", [&] { WindowFrame::Invalidate(); }},
    };
    for (const Change& c : changes) {
        c.apply();
        ClearCounts();
        Step();
        EXPECT_EQ(SceneRendering::lastFrame().camerasRendered, 1) << c.what << ": the scene under the canvases too";
        EXPECT_EQ(UiRenderer::drawCount > 0, c.canvasDraws) << c.what;
        EXPECT_TRUE(WindowFrame::composed()) << c.what;
        Color32 drawn = Px(4, 4);
        // The second frame has no change of its own. Drawing here would mean that the first one
        // left something marked as changed.
        ClearCounts();
        Step();
        EXPECT_FALSE(Drew()) << c.what << " (second frame)";
        EXPECT_EQ(Px(4, 4), drawn) << c.what;
        if (std::string(c.what) == "image moved back") {
            EXPECT_EQ(drawn, veiled) << "drawn once over a fresh scene";
        }
    }
}

// Each change repaints the old and the new place of what changed, and nothing far from it; the
// frame it leaves is the frame drawn in full.
TEST_F(WindowFrameTest, ChangesRepaintExactlyWhatTheyTouch) {
    MakeCamera();
    SpriteRenderer* sprite = MakeSprite({-1.5f, -1, 0}, Red, 6, 6);  // window pixels 14..20 x 11..17
    Image* veil = MakeImage({2, 30, 12, 12}, Color(1, 1, 1, 0.5f));
    Image* tag = MakeImage({30, 4, 6, 6}, Color::blue());
    Image* extra = nullptr;
    // Brings the window to a settled picture first, so that the rects collected below come from
    // the changes and not from the first drawing.
    Step(2);
    struct Change {
        const char* what;
        std::function<void()> apply;
        std::vector<RectInt> repainted;  // window pixels that must be drawn again
    };
    // The last rect is the old and new place of the sprite joined. Half a unit is 5 pixels here,
    // so columns 14 to 19 become 19 to 24, and together they span 11 columns from 14.
    const std::vector<Change> changes = {
        {"recoloured", [&] { veil->color = Color(0, 1, 0, 0.5f); }, {{2, 30, 12, 12}}},
        {"moved", [&] { static_cast<RectTransform*>(tag->transform())->SetAnchoredPosition({40, 4}); },
         {{30, 4, 6, 6}, {40, 4, 6, 6}}},
        {"hidden", [&] { veil->SetEnabled(false); }, {{2, 30, 12, 12}}},
        {"shown", [&] { veil->SetEnabled(true); }, {{2, 30, 12, 12}}},
        {"added", [&] { extra = MakeImage({20, 36, 5, 5}, Color::white()); }, {{20, 36, 5, 5}}},
        {"removed", [&] { Destroy(extra->entity()); }, {{20, 36, 5, 5}}},
        {"scene sprite moved", [&] { sprite->transform()->SetPosition({-1.0f, -1, 0}); }, {{14, 11, 11, 6}}},
    };
    // Columns 52 to 63, rows 30 to 47. A new entry in the list above must keep clear of this area,
    // or the check that it was left alone fails.
    const RectInt far{52, 30, 12, 18};  // nothing there changes
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply();
        // Two frames: a destroyed entity goes at the end of the frame it was destroyed in.
        std::vector<RectInt> changed;
        // changedRects() tells of one frame only, so the rects of both frames are gathered before
        // they are judged.
        for (int i = 0; i < 2; ++i) {
            Step();
            changed.insert(changed.end(), WindowFrame::changedRects().begin(), WindowFrame::changedRects().end());
        }
        auto covered = [&](int x, int y) {
            for (RectInt r : changed)
                if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return true;
            return false;
        };
        // Every pixel is tested against the gathered rects together, so the window may split or
        // join its rects as it likes, as long as they cover these pixels and stay out of far.
        for (RectInt r : c.repainted)
            for (int y = r.y; y < r.y + r.height; ++y)
                for (int x = r.x; x < r.x + r.width; ++x) ASSERT_TRUE(covered(x, y)) << x << "," << y;
        for (int y = far.y; y < far.y + far.height; ++y)
            for (int x = far.x; x < far.x + far.width; ++x) ASSERT_FALSE(covered(x, y)) << x << "," << y;
        const Color32* shown = std::as_const(*window).colorBuffer8();  // reading leaves the window as it is
        // A copy is needed because shown points into the live buffer, which the full redraw below
        // writes again. The comparison at the end sets this partial result against that redraw,
        // pixel by pixel.
        const std::vector<Color32> partial(shown, shown + W * H);
        WindowFrame::Invalidate();
        Step();
        ASSERT_EQ(WindowFrame::changedRects().size(), 1u);
        EXPECT_EQ(WindowFrame::changedRects()[0], (RectInt{0, 0, W, H})) << "drawn in full";
        EXPECT_TRUE(std::equal(partial.begin(), partial.end(), shown));
    }
}

// There is no camera here, so skipping and redrawing must work from the canvas alone.
TEST_F(WindowFrameTest, CanvasesAloneFollowTheSameRule) {
    Image* img = MakeImage({8, 8, 8, 8}, Color::red());
    Step();
    EXPECT_GT(UiRenderer::drawCount, 0);
    EXPECT_EQ(Px(10, 10), Red);
    ClearCounts();
    Step(2);
    EXPECT_FALSE(Drew());
    img->color = Color::blue();
    Step();
    EXPECT_EQ(Px(10, 10), Blue);

    // Switched off, every frame is drawn.
    WindowFrame::enabled = false;
    ClearCounts();
    Step(2);
    EXPECT_GE(UiRenderer::drawCount, 2);
    // The switch is static and would stay off for the tests that follow. The checks before it are
    // EXPECTs, which do not leave the test on failure, so this line is still reached.
    WindowFrame::enabled = true;
}

}  // namespace
}  // namespace scenetest
