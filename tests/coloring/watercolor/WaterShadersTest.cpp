// The watercolor passes on small float layers: what the paint does as it dries (soft edges,
// pooling at the rim, granulation), the glazing of one pigment over another, and the clipped
// step against the full one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>
#include "coloring/watercolor/PingPongRT.h"
#include "coloring/watercolor/WaterShaders.h"
#include "engine/gfx/RenderTexture.h"

namespace {
using namespace ColoringGames;
namespace S = WaterShaders;

constexpr int N = 128;

PingPongRT Layer() {
    return PingPongRT(N, N, engine::Color::clear(), engine::RenderTextureFormat::ARGBFloat, engine::FilterMode::Point,
                      engine::TextureWrapMode::Clamp);
}

struct Wash {
    PingPongRT wet = Layer(), colour = Layer();
    engine::MaterialPtr paint = S::NewMaterial(S::Paint), colorize = S::NewMaterial(S::Colorize);

    // One step; the brush down at (x, y) normalised when down.
    bool Step(bool down, float x = 0.5f, float y = 0.5f, engine::RectInt rect = {0, 0, N, N}, engine::RectInt* water = nullptr) {
        paint->SetVector("_MousePos", down ? engine::Vector4{x, y, 0, 0} : engine::Vector4{-1, -1, -1, -1});
        paint->SetVector("_MousePrev", down ? engine::Vector4{x, y, 0, 0} : engine::Vector4{-1, -1, -1, -1});
        wet.BeginPass(rect);
        const bool w = S::Blit(*paint, 1, *wet.GetReadRT(), *wet.GetWriteRT(), rect, water);
        wet.SwapBuffers();
        colour.BeginPass(rect);
        S::Blit(*colorize, 0, *wet.GetReadRT(), *colour.GetWriteRT(), rect);
        colour.SwapBuffers();
        return w;
    }
    const engine::Color& Wet(int x, int y) const { return wet.GetReadRT()->colorBufferF()[x + y * N]; }
    const engine::Color& Col(int x, int y) const { return colour.GetReadRT()->colorBufferF()[x + y * N]; }
};
}  // namespace

// Thickness of the dried paint (what the colour layer says) at distance r from the dab's middle.
float MeanThickness(const Wash& w, float r0, float r1) {
    float sum = 0;
    int n = 0;
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const float r = std::hypot(float(x) + 0.5f - N / 2.f, float(y) + 0.5f - N / 2.f);
            if (r < r0 || r >= r1) continue;
            sum += w.Col(x, y).r;
            ++n;
        }
    return n ? sum / float(n) : 0;
}

// One dab of a brush 38 pixels across, left to dry: the water runs out to the rim and carries
// pigment with it, so the rim dries darker than the middle; the water spreads a little past the
// brush; settled pigment follows the grain of the paper; the paper dries and the step says so.
TEST(WaterShaders, ADabDriesWithAPooledRimAndGranulation) {
    Wash w;
    w.paint->SetFloat("_BrushScale", 0.3f);
    constexpr float R = 0.3f * N / 2;
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(w.Step(true));
    int steps = 0;
    while (w.Step(false) && steps < 2000) ++steps;
    EXPECT_GT(steps, 120) << "dried at once";
    EXPECT_LT(steps, 600) << "never dries";
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) ASSERT_EQ(w.Wet(x, y).r, 0) << "water left";

    const float middle = MeanThickness(w, 0, R * 0.5f);
    float rim = 0;
    for (float r = R * 0.7f; r < R * 1.3f; r += 1) rim = std::max(rim, MeanThickness(w, r, r + 1));
    EXPECT_GT(middle, 0.1f);
    EXPECT_GT(rim, middle * 1.1f) << "no pooled rim";
    EXPECT_EQ(MeanThickness(w, R * 1.6f, N), 0) << "paint far from the brush";
    EXPECT_GT(MeanThickness(w, R + 1, R + 2), 0) << "the water stayed under the brush";

    // Thicker in the hollows: the settled paint in the middle follows the grain.
    double sg = 0, st = 0, sgt = 0, sgg = 0, stt = 0;
    int n = 0;
    for (int y = N / 2 - 8; y < N / 2 + 8; ++y)
        for (int x = N / 2 - 8; x < N / 2 + 8; ++x) {
            const double g = 1 - S::Grain(x, y), t = w.Col(x, y).r;
            sg += g, st += t, sgt += g * t, sgg += g * g, stt += t * t, ++n;
        }
    const double cov = sgt / n - sg / n * st / n;
    const double corr = cov / std::sqrt((sgg / n - sg * sg / n / n) * (stt / n - st * st / n / n));
    EXPECT_GT(corr, 0.5) << "no granulation";
}

// A clipped step writes what the full step writes, as long as its rect holds everything that
// can change: the brush's rect and the water's, grown by the pixel water spreads a step.
TEST(WaterShaders, AClippedStepMatchesTheFullStep) {
    Wash full, clipped;
    for (Wash* w : {&full, &clipped}) w->paint->SetFloat("_BrushScale", 0.2f);
    engine::RectInt water, widest;
    for (int i = 0; i < 400; ++i) {
        const bool down = i < 30;
        const float x = 0.3f + 0.01f * float(i);
        full.Step(down, x, 0.4f);
        clipped.paint->SetVector("_MousePos", down ? engine::Vector4{x, 0.4f, 0, 0} : engine::Vector4{-1, -1, -1, -1});
        clipped.paint->SetVector("_MousePrev", down ? engine::Vector4{x, 0.4f, 0, 0} : engine::Vector4{-1, -1, -1, -1});
        const engine::RectInt r = S::Union(S::Grow(water, 1, N, N), S::Grow(S::BrushRect(*clipped.paint, N, N), 1, N, N));
        if (S::IsEmpty(r)) continue;
        clipped.Step(down, x, 0.4f, r, &water);
        widest = S::Union(widest, r);
    }
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            ASSERT_EQ(full.Wet(x, y), clipped.Wet(x, y)) << x << ", " << y;
            ASSERT_EQ(full.Col(x, y), clipped.Col(x, y)) << x << ", " << y;
        }
    EXPECT_LT(widest.width, N * 3 / 4) << "the clip covered everything";
    EXPECT_TRUE(S::IsEmpty(water)) << "still wet";
}

// The blend lays a layer of the pigment, as thick as the colour layer says, over the dry paint
// with the Kubelka-Munk layering: by hand, for yellow at thickness 1 over a dried blue.
TEST(WaterShaders, TheBlendGlazesOnePigmentOverAnother) {
    auto colour = Layer(), dry = Layer(), out = Layer();
    const engine::Color blue(0.18f, 0.70f, 0.95f, 1);
    for (int i = 0; i < N * N; ++i) {
        colour.GetReadRT()->colorBufferF()[i] = i == 0 ? engine::Color::clear() : engine::Color(1, 0, 0, 1);
        dry.GetReadRT()->colorBufferF()[i] = i == 1 ? engine::Color::clear() : blue;
    }
    // Hansa yellow's layer: R and T of K (0.03, 0.08, 2.4), S (0.15, 0.15, 0.1), x = 1.
    const engine::Vector4 R{0.126764f, 0.120957f, 0.019873f, 0}, T{0.843703f, 0.802307f, 0.082217f, 0};
    auto blend = S::NewMaterial(S::Blend);
    blend->SetTexture("_ColorBuffer", colour.GetReadRT());
    blend->SetTexture("_DryBuffer", dry.GetReadRT());
    blend->SetVector("_R", R);
    blend->SetVector("_T", T);
    S::Blit(*blend, -1, *out.GetReadRT(), *out.GetWriteRT(), {0, 0, N, N});
    const engine::Color* px = out.GetWriteRT()->colorBufferF();
    auto glaze = [](float r1, float t1, float r2) { return r1 + t1 * t1 * r2 / (1 - r1 * r2); };
    EXPECT_NEAR(px[5].r, glaze(R.x, T.x, blue.r), 2e-3f);
    EXPECT_NEAR(px[5].g, glaze(R.y, T.y, blue.g), 2e-3f);
    EXPECT_NEAR(px[5].b, glaze(R.z, T.z, blue.b), 2e-3f);
    EXPECT_EQ(px[5].a, 1);
    EXPECT_GT(px[5].g, px[5].r + 0.1f) << "yellow over blue is not green";
    EXPECT_GT(px[5].g, px[5].b + 0.1f) << "yellow over blue is not green";
    EXPECT_EQ(px[0], blue) << "no fresh paint: the dry paint shows as it is";
    // Over bare paper (white, clear in the layer) the yellow alone.
    EXPECT_NEAR(px[1].b, glaze(R.z, T.z, 1), 2e-3f);
}
