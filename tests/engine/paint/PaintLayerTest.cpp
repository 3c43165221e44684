#include "engine/paint/PaintLayer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/paint/Brush.h"

namespace engine {
namespace {

// A layer skips what earlier dabs left solid; whatever the order of dabs, it must hold exactly
// what stamping every dab in full gives.
TEST(PaintLayer, SkippingWhatIsKnownGivesTheBytesOfFullDabs) {
    constexpr int N = 160;
    const std::vector<Color32> soft = dab::SoftRound(32, 0.8f);
    const TexturePtr& brush = DefaultBrushTexture();
    const dab::Shape round{std::as_const(*brush).RawPixels(), brush->width(), brush->height()};
    const dab::Shape gradient{soft.data(), 32, 32};
    struct Dab { dab::Shape shape; float cx, cy, radius; Color32 color; };
    const Color32 red{250, 40, 40, 255}, blue{30, 90, 250, 255}, white{255, 255, 255, 255};
    // A dab inside the hole another colour made, then one over both; a fill growing with its
    // gradient stamp over it, a new fill of another colour over that, a dab elsewhere in
    // between, and one of partial alpha.
    std::vector<Dab> dabs = {{round, 70.5f, 80.25f, 60, red}, {gradient, 70.5f, 80.25f, 30, white},
                             {round, 70.5f, 80.25f, 20, red}, {round, 70.5f, 80.25f, 40, red}};
    for (float r = 1; r < 90; r += 4.5f) {
        dabs.push_back({round, 70.5f, 80.25f, r, red});
        dabs.push_back({gradient, 70.5f, 80.25f, std::min(r, 12.0f), white});
    }
    for (float r = 1; r < 120; r += 7) {
        dabs.push_back({round, 70.5f, 80.25f, r, blue});
        dabs.push_back({gradient, 70.5f, 80.25f, std::min(r, 30.0f), white});
        if (r > 50 && r < 60) dabs.push_back({round, 20, 30, 9, red});
        if (r > 90 && r < 100) dabs.push_back({round, 70.5f, 80.25f, 20, Color32{0, 255, 0, 128}});
    }
    auto start = Texture2D::Create(N, N, TextureFormat::RGBA32, false);
    start->SetPixels32(std::vector<Color32>(N * N, Color32{255, 255, 255, 255}));
    PaintLayer layer(N, N, start.get(), nullptr);
    std::vector<Color32> full(N * N, Color32{255, 255, 255, 255});
    for (size_t i = 0; i < dabs.size(); ++i) {
        const Dab& d = dabs[i];
        const dab::ShapeInfo info = dab::Measure(d.shape);
        dab::Params p;
        p.cx = d.cx, p.cy = d.cy, p.radius = d.radius, p.color = d.color, p.reach = info.reach;
        layer.Stamp(d.shape, info, p);
        dab::Stamp({full.data(), N, {0, 0, N, N}}, d.shape, p, {0, 0, N, N});
        const std::vector<Color32> got = layer.ReadPixels();
        ASSERT_EQ(0, std::memcmp(got.data(), full.data(), sizeof(Color32) * full.size())) << "dab " << i;
    }
}

}  // namespace
}  // namespace engine
