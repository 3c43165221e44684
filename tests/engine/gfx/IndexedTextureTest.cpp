// Indexed8 textures: one byte a texel through a palette, read and drawn exactly as the colour
// texture of the same pixels would be, whichever path a draw takes.
#include <string>
#include <vector>

#include "GfxTestUtil.h"
#include "engine/gfx/BoundPass.h"
#include "engine/gfx/Png.h"
#include "engine/gfx/ScaledArt.h"

namespace gfxtest {
namespace {

using raster::ScaledArt;

// A picture of a few colours (some half clear) with clear margins, as indexed and as colour
// textures of the same pixels.
struct Twins {
    TexturePtr indexed, colour;
};

Twins MakeTwins(int w, int h, uint32_t seed) {
    const std::vector<Color32> palette = {{0, 0, 0, 0}, {0, 0, 0, 255}, {17, 17, 17, 255}, {85, 85, 85, 255},
                                          {0, 0, 0, 160}, {200, 40, 90, 128}, {255, 255, 255, 7}};
    Twins t;
    t.indexed = Texture2D::Create(w, h, TextureFormat::Indexed8, false);
    t.indexed->SetPalette(palette.data(), int(palette.size()));
    std::mt19937 rng(seed);
    uint8_t* idx = t.indexed->RawIndices();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool margin = x < w / 8 || x >= w - w / 8 || y < h / 6;
            idx[y * w + x] = margin ? 0 : uint8_t(rng() % palette.size());
        }
    t.indexed->Apply(false);
    t.colour = Texture2D::Create(w, h, TextureFormat::RGBA32, false);
    t.colour->SetPixels32(t.indexed->GetPixels32());
    t.colour->Apply(false);
    for (const TexturePtr& tex : {t.indexed, t.colour}) tex->wrapMode = TextureWrapMode::Clamp;
    return t;
}

class IndexedTexture : public GfxTest {
protected:
    static constexpr int W = 160, H = 120;

    struct Draw {
        const char* name;
        float x0, y0, x1, y1;
        float degrees = 0;
        Color32 tint{255, 255, 255, 255};
        FilterMode filter = FilterMode::Bilinear;
    };

    // The quad over a fresh grey target; the target's pixels.
    static std::vector<Color32> Run(const TexturePtr& tex, const Draw& d) {
        auto rt = MakeTarget(W, H, {90, 120, 60, 255});
        tex->filterMode = d.filter;
        Material m("Sprites/Default");
        m.SetMainTexture(tex);
        BoundPass bp = BoundPass::Bind(*m.shader(), 0, &m);
        RasterTarget target{W, H, rt->colorBuffer8(), nullptr, nullptr};
        Vector3 pos[4] = {{d.x0, d.y0, 0}, {d.x1, d.y0, 0}, {d.x1, d.y1, 0}, {d.x0, d.y1, 0}};
        Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        Color32 colors[4] = {d.tint, d.tint, d.tint, d.tint};
        int idx[6] = {0, 1, 2, 0, 2, 3};
        RasterTransform tr;
        Vector3 c{(d.x0 + d.x1) / 2, (d.y0 + d.y1) / 2, 0};
        tr.model = Matrix4x4::TRS(c, Quaternion::Euler(0, 0, d.degrees), Vector3::one()) *
                   Matrix4x4::TRS(c * -1.0f, Quaternion::identity(), Vector3::one());
        tr.viewProjection = Matrix4x4::Ortho(0, W, 0, H, -1, 1);
        tr.viewport = {0, 0, W, H};
        raster::Draw(target, RasterGeometry{pos, uv, colors, 4, idx, 6}, tr, bp);
        return {rt->colorBuffer8(), rt->colorBuffer8() + W * H};
    }
};

// Every fast span (1:1 copy, tinted copy, rows lerped, taps of far-shrunk art, point gather), the
// per-pixel path of turned art, and the resampled copy a still draw gets from its third frame.
TEST_F(IndexedTexture, DrawsTheBytesOfItsColoursInEveryPath) {
    const std::vector<Draw> draws = {
        {"1:1", 20, 10, 140, 100},
        {"1:1 tinted", 20, 10, 140, 100, 0, {250, 120, 30, 200}},
        {"shrunk", 10.3f, 7.6f, 95.3f, 71.35f},
        {"shrunk far", 20, 20, 48.5f, 41.5f},
        {"grown", 3.25f, 2.5f, 158.75f, 118.1f},
        {"grown and tinted", 3.25f, 2.5f, 158.75f, 118.1f, 0, {40, 200, 255, 255}},
        {"point filtered", 12.5f, 5.25f, 100.5f, 71.75f, 0, {255, 255, 255, 255}, FilterMode::Point},
        {"cut by the target's edge", -40.4f, 50.2f, 85.6f, 144.3f},
        {"turned", 30, 20, 130, 95, 17},
    };
    const Twins t = MakeTwins(120, 90, 3);
    int64_t resampled = 0;
    for (const bool fast : {true, false}) {
        raster::SetFastPaths(fast);
        for (const Draw& d : draws) {
            SCOPED_TRACE(std::string(d.name) + (fast ? "" : ", fast paths off"));
            ScaledArt::Drop();
            for (int frame = 0; frame < 4; ++frame) {
                const std::vector<Color32> want = Run(t.colour, d);
                const std::vector<Color32> got = Run(t.indexed, d);
                ScaledArt::EndFrame();
                int worst = 0;
                for (size_t i = 0; i < want.size(); ++i) worst = std::max(worst, MaxChannelDiff(want[i], got[i]));
                ASSERT_EQ(worst, 0) << "frame " << frame;
            }
            resampled += ScaledArt::stats().hits;
        }
    }
    raster::SetFastPaths(true);
    EXPECT_GT(resampled, 0) << "no still draw was served resampled";
}

TEST_F(IndexedTexture, ReadsGiveThePaletteAndColourWritesAreRefused) {
    auto tex = Texture2D::Create(4, 2, TextureFormat::Indexed8, true);
    EXPECT_FALSE(tex->hasMipChain());
    EXPECT_EQ(tex->RawPixels(), nullptr);
    // The palette starts as an alpha mask: white with the index as its alpha.
    tex->RawIndices()[1] = 200;
    EXPECT_EQ(tex->GetPixel32(1, 0), (Color32{255, 255, 255, 200}));
    const Color32 ink{10, 20, 30, 255};
    tex->SetPalette(&ink, 1);
    EXPECT_EQ(tex->GetPixel32(0, 1), ink);
    EXPECT_EQ(tex->GetPixels32()[1], (Color32{255, 255, 255, 200}));
    EXPECT_EQ(tex->GetPixels(1, 0, 2, 1)[0], Color(Color32{255, 255, 255, 200}));

    const std::vector<Color32> before = tex->GetPixels32();
    tex->SetPixel32(0, 0, {1, 2, 3, 4});
    tex->SetPixels32(std::vector<Color32>(8, Color32{1, 2, 3, 4}));
    EXPECT_EQ(tex->GetPixels32(), before);

    // A PNG of it holds its colours.
    int w = 0, h = 0;
    bool alpha = false;
    std::vector<Color32> decoded;
    std::string error;
    const std::vector<uint8_t> png = tex->EncodeToPNG();
    ASSERT_TRUE(png::Decode(png.data(), png.size(), w, h, decoded, error, alpha)) << error;
    EXPECT_EQ(decoded, before);

    // Made a colour texture again, it takes colours.
    tex->Reinitialize(2, 2, TextureFormat::RGBA32, false);
    ASSERT_NE(tex->RawPixels(), nullptr);
    EXPECT_EQ(tex->RawIndices(), nullptr);
    tex->SetPixel32(1, 1, ink);
    EXPECT_EQ(tex->GetPixel32(1, 1), ink);
}

}  // namespace
}  // namespace gfxtest
