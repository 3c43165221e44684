// The glow post-process on a target of its own: what a full frame adds, and that a frame drawn
// only in its damaged rects gets the same glow there and leaves everything else alone.
#include <gtest/gtest.h>
#include <vector>
#include "engine/gfx/Rasterizer.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/scene/GlowPostProcess.h"

namespace {

using namespace engine;

constexpr int W = 64, H = 48;
const Color32 Night{10, 8, 30, 255};

// A dark picture with a bright bar across its middle.
std::vector<Color32> Picture() {
    std::vector<Color32> px(size_t(W) * H, Night);
    for (int y = 22; y < 26; ++y)
        for (int x = 8; x < 56; ++x) px[size_t(y) * W + x] = {255, 80, 200, 255};
    return px;
}

void Put(RenderTexture& rt, const std::vector<Color32>& px) { std::copy(px.begin(), px.end(), rt.colorBuffer8()); }
std::vector<Color32> Get(const RenderTexture& rt) { return {rt.colorBuffer8(), rt.colorBuffer8() + size_t(W) * H}; }

TEST(GlowPostProcessTest, DamagedFramesGlowTheirRectsAsTheFullFrameDidAndNothingElse) {
    auto rt = RenderTexture::Make(W, H, 0);
    ASSERT_TRUE(rt->Create());
    GlowPostProcess glow;
    glow.threshold = 0.6f;
    glow.intensity = 1.5f;
    glow.radius = 16;
    const std::vector<Color32> picture = Picture();
    Put(*rt, picture);
    glow.Apply(*rt, {0, 0, W, H});
    const std::vector<Color32> full = Get(*rt);
    EXPECT_GT(full[size_t(19) * W + 30].r, Night.r + 20) << "light spills above the bar";
    EXPECT_EQ(full[size_t(2) * W + 2].g, Night.g) << "the far corner stays dark";

    // The next frames redraw one rect only (a button over the picture changed): inside it the
    // camera's picture is drawn again, outside it stays what the last frame left.
    const RectInt rect{20, 14, 16, 8};
    for (int frame = 0; frame < 4; ++frame) {
        std::vector<Color32> now = Get(*rt);
        for (int y = rect.y; y < rect.y + rect.height; ++y)
            for (int x = rect.x; x < rect.x + rect.width; ++x) now[size_t(y) * W + x] = picture[size_t(y) * W + x];
        Put(*rt, now);
        raster::SetDamage(rt->colorBuffer8(), {rect});
        glow.Apply(*rt, {0, 0, W, H});
        raster::SetDamage(nullptr, {});
        const std::vector<Color32> after = Get(*rt);
        for (size_t i = 0; i < after.size(); ++i)
            ASSERT_TRUE(after[i] == full[i]) << "frame " << frame << " pixel " << i % W << ", " << i / W;
    }
}

}  // namespace
