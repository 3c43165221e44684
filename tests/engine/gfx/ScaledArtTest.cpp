// Still art drawn at another scale than its texture's is copied, after its second frame, from a
// picture resampled at that scale: the filtered bytes, made once.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "GfxTestUtil.h"
#include "engine/gfx/BoundPass.h"
#include "engine/gfx/ScaledArt.h"
#include "engine/gfx/WindowFrame.h"

namespace gfxtest {
namespace {

using raster::ScaledArt;

class ScaledArtTest : public GfxTest {
protected:
    static constexpr int W = 160, H = 120;

    // An upright quad of the whole texture from (x0, y0) to (x1, y1), turned by degrees about its
    // centre, over a fresh grey target; the target's pixels.
    static std::vector<Color32> Draw(const TexturePtr& tex, float x0, float y0, float x1, float y1,
                                     float degrees = 0) {
        auto rt = MakeTarget(W, H, {90, 90, 90, 255});
        Material m("Sprites/Default");
        m.SetMainTexture(tex);
        BoundPass bp = BoundPass::Bind(*m.shader(), 0, &m);
        RasterTarget target{W, H, rt->colorBuffer8(), nullptr, nullptr};
        Vector3 pos[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
        Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        int idx[6] = {0, 1, 2, 0, 2, 3};
        RasterTransform tr;
        Vector3 c{(x0 + x1) / 2, (y0 + y1) / 2, 0};
        tr.model = Matrix4x4::TRS(c, Quaternion::Euler(0, 0, degrees), Vector3::one()) *
                   Matrix4x4::TRS(c * -1.0f, Quaternion::identity(), Vector3::one());
        tr.viewProjection = Matrix4x4::Ortho(0, W, 0, H, -1, 1);
        tr.viewport = {0, 0, W, H};
        raster::Draw(target, RasterGeometry{pos, uv, nullptr, 4, idx, 6}, tr, bp);
        return {rt->colorBuffer8(), rt->colorBuffer8() + W * H};
    }

    // The same draw over n frames; the last frame's pixels.
    static std::vector<Color32> Frames(int n, const std::function<std::vector<Color32>(int)>& frame) {
        std::vector<Color32> last;
        for (int i = 0; i < n; ++i) {
            last = frame(i);
            ScaledArt::EndFrame();
        }
        return last;
    }

    static int Worst(const std::vector<Color32>& a, const std::vector<Color32>& b) {
        int worst = 0;
        for (size_t i = 0; i < a.size(); ++i)
            worst = std::max({worst, std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b),
                              std::abs(a[i].a - b[i].a)});
        return worst;
    }
};

TEST_F(ScaledArtTest, StillArtIsCopiedAfterItsSecondFrameWithTheFilteredBytes) {
    struct Case {
        const char* name;
        int tw, th;
        float x0, y0, x1, y1;
    };
    for (const Case& c : std::vector<Case>{
             {"shrunk", 200, 150, 10.3f, 7.6f, 135.3f, 101.35f},
             {"shrunk far", 256, 256, 20, 20, 60.5f, 60.5f},
             {"grown", 40, 30, 3.25f, 2.5f, 150.75f, 113.1f},
             {"cut by the target's edge", 200, 150, -40.4f, 50.2f, 85.6f, 144.3f},
         }) {
        SCOPED_TRACE(c.name);
        ScaledArt::Drop();
        auto tex = RandomTexture(c.tw, c.th, 5);
        tex->wrapMode = TextureWrapMode::Clamp;
        ScaledArt::SetEnabled(false);
        const std::vector<Color32> filtered = Draw(tex, c.x0, c.y0, c.x1, c.y1);
        ScaledArt::SetEnabled(true);
        EXPECT_EQ(Worst(Draw(tex, c.x0, c.y0, c.x1, c.y1), filtered), 0) << "the first frame is filtered";
        EXPECT_EQ(ScaledArt::stats().hits, 0);
        ScaledArt::EndFrame();
        const std::vector<Color32> copied = Frames(3, [&](int) { return Draw(tex, c.x0, c.y0, c.x1, c.y1); });
        EXPECT_GT(ScaledArt::stats().hits, 0);
        EXPECT_EQ(ScaledArt::stats().pictures, 1u);
        // The same taps and weights; a coordinate may round the other way now and then.
        EXPECT_LE(Worst(copied, filtered), 2);
        size_t differing = 0;
        for (size_t i = 0; i < copied.size(); ++i) differing += !(copied[i] == filtered[i]);
        EXPECT_LT(differing, copied.size() / 100);
    }
}

TEST_F(ScaledArtTest, MovingGrowingAndTurnedArtStaysFiltered) {
    auto tex = RandomTexture(200, 150, 9);
    struct Case {
        const char* name;
        std::function<std::vector<Color32>(int)> frame;
    };
    for (const Case& c : std::vector<Case>{
             {"growing", [&](int i) { return Draw(tex, 10, 10, 130.0f + i * 0.7f, 100.0f + i * 0.5f); }},
             {"gliding", [&](int i) { return Draw(tex, 10 + i * 0.3f, 10, 130 + i * 0.3f, 100); }},
             {"turned", [&](int) { return Draw(tex, 10, 10, 130, 100, 12); }},
         }) {
        ScaledArt::Drop();
        Frames(6, c.frame);
        EXPECT_EQ(ScaledArt::stats().rowsResampled, 0) << c.name;
        EXPECT_EQ(ScaledArt::stats().hits, 0) << c.name;
    }
}

// Drawn only every third frame (the frames between draw something else): a glide in whole
// pixels is made into a picture and copied, a growth held at one place is not worth one.
TEST_F(ScaledArtTest, ArtAskedNowAndThenIsCopiedOnlyWhenItGlides) {
    auto tex = RandomTexture(200, 150, 5);
    auto other = RandomTexture(64, 64, 6);
    struct Case {
        const char* name;
        int stepX;  // whole pixels moved at each draw
        bool copied;
    };
    for (const Case& c : std::vector<Case>{{"whole-pixel glide", 1, true}, {"held at one place", 0, false}}) {
        ScaledArt::Drop();
        Frames(30, [&](int i) {
            if (i % 3 != 0) return Draw(other, 5, 5, 40.0f + i * 0.7f, 40.0f + i * 0.5f);  // never the same twice
            const float dx = static_cast<float>(c.stepX * i / 3);
            return Draw(tex, 10.3f + dx, 7.6f, 135.3f + dx, 101.35f);
        });
        EXPECT_EQ(ScaledArt::stats().hits > 0, c.copied) << c.name;
        EXPECT_EQ(ScaledArt::stats().rowsResampled > 0, c.copied) << c.name;
    }
}

TEST_F(ScaledArtTest, RepaintedArtIsResampledAgain) {
    auto tex = RandomTexture(200, 150, 3);
    Frames(3, [&](int) { return Draw(tex, 10, 10, 135, 104); });
    ASSERT_EQ(ScaledArt::stats().pictures, 1u);
    auto* t2 = static_cast<Texture2D*>(tex.get());
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x) t2->SetPixel32(x, y, {0, 200, 0, 255});
    t2->Apply();
    const std::vector<Color32> after = Frames(3, [&](int) { return Draw(tex, 10, 10, 135, 104); });
    EXPECT_EQ(after[50 * W + 60], Color32(0, 200, 0, 255));
    EXPECT_EQ(ScaledArt::stats().pictures, 2u) << "the old picture ages out later";
}

// Spans keep to the texels that show: gliding art (filtered every frame) and still art (copied)
// draw the bytes they drew when every clear texel was blended too.
TEST_F(ScaledArtTest, ClearMarginsAreSkippedWithTheSameBytes) {
    auto tex = RandomTexture(120, 90, 8);
    tex->wrapMode = TextureWrapMode::Clamp;  // as sprites are: columns then map to texels in order
    auto* t2 = static_cast<Texture2D*>(tex.get());
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x)
            if (x < 25 || x > 100 || y < 12 || y > 70 || (x > 50 && x < 60)) t2->SetPixel32(x, y, {9, 9, 9, 0});
    t2->Apply();
    struct Case {
        const char* name;
        std::function<std::vector<Color32>(int)> frame;
    };
    for (const Case& c : std::vector<Case>{
             {"gliding", [&](int i) { return Draw(tex, 10 + i * 0.3f, 10, 110 + i * 0.3f, 85); }},
             {"still", [&](int) { return Draw(tex, 10.4f, 10, 110.4f, 85); }},
             {"grown", [&](int) { return Draw(tex, 5, 3, 155, 118); }},
         }) {
        SCOPED_TRACE(c.name);
        ScaledArt::SetEnabled(false);
        const std::vector<Color32> whole = c.frame(5);
        ScaledArt::SetEnabled(true);
        const std::vector<Color32> kept = Frames(6, c.frame);
        EXPECT_LE(Worst(kept, whole), std::string(c.name) == "gliding" ? 0 : 2);
    }
}

TEST_F(ScaledArtTest, APictureGoesWithItsTexture) {
    auto tex = RandomTexture(200, 150, 6);
    Frames(3, [&](int) { return Draw(tex, 10, 10, 135, 104); });
    ASSERT_EQ(ScaledArt::stats().pictures, 1u);
    tex.reset();
    ScaledArt::EndFrame();
    EXPECT_EQ(ScaledArt::stats().pictures, 0u);
    EXPECT_EQ(ScaledArt::stats().bytes, 0u);
}

TEST_F(ScaledArtTest, MemoryStaysInItsBudget) {
    ScaledArt::SetMemoryBudget(40 * 30 * 4 * 5);  // five small pictures
    std::vector<TexturePtr> art;
    for (int i = 0; i < 12; ++i) art.push_back(RandomTexture(64, 48, 20 + i));
    for (int round = 0; round < 3; ++round)
        for (const TexturePtr& tex : art) {
            Frames(2, [&](int) { return Draw(tex, 10, 10, 50, 40); });
            EXPECT_LE(ScaledArt::stats().bytes, ScaledArt::memoryBudget());
        }
    EXPECT_GE(ScaledArt::stats().pictures, 3u) << "the latest pictures are kept";
    EXPECT_LE(ScaledArt::stats().pictures, 5u);
}

TEST_F(ScaledArtTest, ArtDrawnPastTheTargetKeepsOnlyWhatLandsOnIt) {
    auto tex = RandomTexture(200, 150, 6);
    Frames(3, [&](int) { return Draw(tex, -60, -30, 150, 170); });
    ASSERT_EQ(ScaledArt::stats().pictures, 1u);
    // 150 x 120 of the 210 x 200 drawn lands on the target (a pixel more either way for the taps).
    EXPECT_LE(ScaledArt::stats().bytes, size_t(151 * 121 * 4));
}

TEST_F(ScaledArtTest, TheBudgetIsThreeWindowsOfArt) {
    auto window = MakeTarget(2048, 1536);
    Graphics::SetWindowTarget(window.get());
    WindowFrame::EndFrame();
    const size_t frame = size_t(2048) * 1536 * 4;
    EXPECT_LE(ScaledArt::memoryBudget(), 3 * frame);
    EXPECT_GE(ScaledArt::memoryBudget(), 2 * frame) << "room for a screen's backdrop, page and panel";
    Graphics::SetWindowTarget(nullptr);
}

TEST_F(ScaledArtTest, ANewWindowSizeDropsThePictures) {
    auto tex = RandomTexture(200, 150, 4);
    auto window = MakeTarget(W, H);
    Graphics::SetWindowTarget(window.get());
    for (int i = 0; i < 3; ++i) {
        Draw(tex, 10, 10, 135, 104);
        WindowFrame::EndFrame();
    }
    ASSERT_EQ(ScaledArt::stats().pictures, 1u);
    WindowFrame::EndFrame();
    EXPECT_EQ(ScaledArt::stats().pictures, 1u) << "the same window keeps them";
    auto bigger = MakeTarget(W * 2, H * 2);
    Graphics::SetWindowTarget(bigger.get());
    WindowFrame::EndFrame();
    EXPECT_EQ(ScaledArt::stats().pictures, 0u);
    EXPECT_EQ(ScaledArt::stats().bytes, 0u);
    Graphics::SetWindowTarget(nullptr);
}

}  // namespace
}  // namespace gfxtest
