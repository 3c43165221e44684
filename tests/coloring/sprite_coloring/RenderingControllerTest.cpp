#include "SpriteColoringFixture.h"
#include "engine/gfx/Graphics.h"
#include <algorithm>
#include <cmath>
#include "coloring/sprite_coloring/Stamping.h"
#include "engine/gfx/Rasterizer.h"

namespace sprite_coloring_test {
namespace {

// Part centre (2, 1) is buffer pixel (20, 10); with brush scale 20 a brush stamp covers 6 x 6
// buffer pixels around it (the 1 x 1 unit brush mesh at 0.15 x 20, stretched by finalAspect).
class RenderingControllerTest : public SpriteColoringTest {
protected:
    void SetUp() override {
        SpriteColoringTest::SetUp();
        brush->brushScale = 20;
    }
    bool Painted(int x, int y) const { return BufferPixel(x, y).a > 0; }
    static constexpr Color32 Red{255, 0, 0, 255};
    static constexpr Color32 Clear{0, 0, 0, 0};
};

TEST_F(RenderingControllerTest, EveryBrushTypePaintsAsItShould) {
    struct Probe { int x, y; Color32 want; };
    struct Case { BrushType type; bool startFilled; std::vector<Probe> probes; };
    const std::vector<Case> cases = {
        {BrushType::Stroke, false, {{20, 10, Red}, {22, 10, Red}, {20, 12, Red}, {24, 10, Clear}, {0, 0, Clear}}},
        {BrushType::Marker, false, {{20, 10, Red}, {22, 10, Clear}, {20, 12, Red}}},
        {BrushType::Pattern, false, {{20, 10, Red}, {21, 10, Red}, {24, 10, Clear}}},
        {BrushType::Glitter, false, {{20, 10, Clear}}},
        {BrushType::Fill, false, {{0, 0, Red}, {39, 19, Red}, {20, 10, Red}}},
        {BrushType::Eraser, true, {{20, 10, Clear}, {22, 12, Clear}, {0, 0, Red}, {25, 10, Red}}},
        {BrushType::Clear, true, {{0, 0, Clear}, {39, 19, Clear}}},
    };
    for (const Case& c : cases) {
        part->ClearBuffer();
        if (c.startFilled) {
            brush->SetBrushType(BrushType::Fill);
            TapAt({2, 1, 0});
        }
        brush->SetBrushType(c.type);
        TapAt({2, 1, 0});
        EXPECT_TRUE(input->Points().empty()) << "the queue is consumed, type " << static_cast<int>(c.type);
        for (const Probe& p : c.probes) {
            // Clear is clear whatever colour it keeps.
            Color32 got = BufferPixel(p.x, p.y);
            if (p.want.a == 0) got = {0, 0, 0, got.a};
            EXPECT_EQ(got, p.want) << "type " << static_cast<int>(c.type) << " at " << p.x << "," << p.y;
        }
    }
}

TEST_F(RenderingControllerTest, PatternStampsAreRoundAndContinueOnePatternAcrossStamps) {
    // Columns: two texels opaque white, two clear, crisp; one repeat per 4 view units (12 px).
    auto stripes = Texture2D::Create(4, 4, TextureFormat::RGBA32, false);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) stripes->SetPixel32(x, y, {255, 255, 255, static_cast<uint8_t>(x < 2 ? 255 : 0)});
    stripes->filterMode = FilterMode::Point;
    stripes->Apply(false);
    brush->SetPatternTexture(Sprite::Create(stripes, Rect(0, 0, 4, 4), {0.5f, 0.5f}, 4));
    brush->SetPatternScale(0.25f);
    brush->brushScale = 60;  // an 18 x 18 pixel stamp round (20, 10)
    brush->SetBrushType(BrushType::Pattern);

    main->cullingMask = 0;  // only the stamps are counted
    std::vector<Color32> byDab;
    for (bool dab : {true, false}) {
        SCOPED_TRACE(dab ? "dab kernel" : "rasterizer");
        Stamping::SetDabStamps(dab);
        auto stampAt = [&](float x) {
            part->ClearBuffer();
            raster::ResetCounters();
            TapAt({x, 1, 0});
            raster::Counters n = raster::GetCounters();
            EXPECT_EQ(n.fastTriangles + n.genericTriangles == 0, dab) << "an upright pattern stamp is a dab";
            return std::vector<Color32>(part->Buffer()->colorBuffer8(), part->Buffer()->colorBuffer8() + 40 * 20);
        };
        const std::vector<Color32> a = stampAt(2), b = stampAt(2.5f);  // the second 5 px to the right
        auto at = [](const std::vector<Color32>& v, int x, int y) { return v[static_cast<size_t>(x + y * 40)]; };

        // The square's corners stay clear, a stripe across the centre is painted.
        for (auto [x, y] : std::vector<std::pair<int, int>>{{11, 1}, {28, 1}, {11, 18}, {28, 18}, {12, 2}, {27, 17}})
            EXPECT_EQ(at(a, x, y).a, 0) << "corner " << x << "," << y;
        int centrePainted = 0;
        for (int x = 17; x < 23; ++x) centrePainted += at(a, x, 10).a == 255;
        EXPECT_GE(centrePainted, 2) << "a stripe crosses the centre";

        // Where both stamps cover fully (within about 6 px of both centres), they show the same
        // pattern; the band is wider than a stripe, so it holds stripes and gaps.
        int compared = 0, painted = 0;
        for (int y = 8; y < 13; ++y)
            for (int x = 19; x < 26; ++x) {
                ++compared;
                painted += at(a, x, y).a == 255;
                EXPECT_EQ(at(a, x, y), at(b, x, y)) << x << "," << y;
            }
        EXPECT_GT(painted, 0);
        EXPECT_LT(painted, compared) << "the overlap holds both stripes and gaps";

        // Both ways lay the same pattern through the same round mask.
        if (dab) byDab = a;
        else
            for (size_t i = 0; i < a.size(); ++i)
                EXPECT_NEAR(a[i].a, byDab[i].a, 4) << "pixel " << i % 40 << "," << i / 40;
    }
    Stamping::SetDabStamps(true);
}

TEST_F(RenderingControllerTest, MirrorTurnsLinesAboutThePartAndFallsBackToTheBrushColour) {
    // One unit right of the centre is (3.33, 0) in the render view: 10 buffer pixels right.
    brush->SetBrushType(BrushType::Mirror);
    brush->SetMirrorPatternCount(4);
    TapAt({3, 1, 0});
    for (auto [x, y] : std::vector<std::pair<int, int>>{{30, 10}, {20, 16}, {10, 10}, {20, 3}})
        EXPECT_EQ(BufferPixel(x, y), Red) << x << "," << y;
    EXPECT_FALSE(Painted(20, 10));
    EXPECT_NEAR(renderer->trs().m[3][2], 0, 1e-6f) << "mirror stamps sit at z 0";

    // Two lines, one colour given: the second line takes the brush colour.
    part->ClearBuffer();
    brush->SetMirrorPatternCount(2);
    brush->SetBrushColorMultiple(true);
    brush->lineColors = {Color::green()};
    TapAt({3, 1, 0});
    EXPECT_EQ(BufferPixel(30, 10), Color32(0, 255, 0, 255));
    EXPECT_EQ(BufferPixel(10, 10), Red);

    part->ClearBuffer();
    brush->SetMirrorPatternCount(0);
    TapAt({3, 1, 0});
    for (int x = 0; x < 40; ++x) EXPECT_FALSE(Painted(x, 10)) << "no lines, nothing drawn";
}

TEST_F(RenderingControllerTest, SprayDrawsTenDotsWithinItsScatterRadius) {
    // A large brush so a tenth of a stamp covers pixels: the mesh is 100 x 100 units.
    brush->SetBrushTexture(SolidSprite(10, 10, {255, 255, 255, 255}, 0.1f, "big"));
    brush->brushScale = 2;
    brush->SetBrushType(BrushType::Spray);
    main->cullingMask = 0;  // only the stamps are counted
    brush->brushRotation = 10;  // turned dots go through the rasterizer, which counts them
    raster::ResetCounters();
    TapAt({2, 1, 0});
    raster::Counters n = raster::GetCounters();
    EXPECT_EQ(n.fastTriangles + n.genericTriangles, 20) << "ten two-triangle dots";
    part->ClearBuffer();
    brush->brushRotation = 0;
    TapAt({2, 1, 0});
    // Scatter: 2 view units in y (4 px), 2 x finalAspect in x (4 px); a dot is 6 x 6 px.
    int painted = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            if (Painted(x, y)) {
                ++painted;
                EXPECT_LE(std::abs(x + 0.5f - 20), 7.01f) << x << "," << y;
                EXPECT_LE(std::abs(y + 0.5f - 10), 7.01f) << x << "," << y;
            }
    EXPECT_GT(painted, 0);
}

TEST_F(RenderingControllerTest, UprightStampsTakeTheDabKernelAndKeepStraightAlpha) {
    // A soft round brush: partly covered pixels at its rim.
    auto soft = Texture2D::Create(16, 16, TextureFormat::RGBA32, false);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            float d = std::sqrt((x - 7.5f) * (x - 7.5f) + (y - 7.5f) * (y - 7.5f)) / 8;
            soft->SetPixel32(x, y, {255, 255, 255, static_cast<uint8_t>(255 * std::clamp(1.3f - d * 1.3f, 0.0f, 1.0f))});
        }
    soft->Apply(false);
    brush->SetBrushTexture(Sprite::Create(soft, Rect(0, 0, 16, 16), {0.5f, 0.5f}, 16));
    brush->brushScale = 40;  // 12 x 12 buffer pixels
    main->cullingMask = 0;
    struct Case { const char* name; float rotation; bool dab; };
    for (const Case& c : std::vector<Case>{{"upright", 0, true}, {"turned", 30, false}}) {
        part->ClearBuffer();
        brush->brushRotation = c.rotation;
        raster::ResetCounters();
        TapAt({2, 1, 0});
        EXPECT_EQ(raster::GetCounters().fastTriangles + raster::GetCounters().genericTriangles == 0, c.dab) << c.name;
        int partial = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x) {
                Color32 p = BufferPixel(x, y);
                if (p.a == 0 || p.a == 255) continue;
                ++partial;
                // Over clear paint a rim pixel is the brush colour, less opaque, not a darker red.
                if (c.dab) {
                    EXPECT_EQ(p.r, 255) << c.name << " " << x << "," << y << " a " << int(p.a);
                }
            }
        EXPECT_GT(partial, 0) << c.name;
    }
}

TEST_F(RenderingControllerTest, AspectCorrectionAndIdleFrames) {
    TapAt({2, 1, 0});
    EXPECT_NEAR(renderer->screenAspect(), 1024.0f / 768.0f, 1e-5f);
    EXPECT_FLOAT_EQ(renderer->bufferAspect(), 2);
    EXPECT_NEAR(renderer->finalAspect(), 2.0f / 3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(renderer->scaleFactor(), 0.15f);
    // x scale carries finalAspect: the stamp is as wide as it is high on the part.
    EXPECT_NEAR(renderer->trs().m[0][0], 2.0f / 3.0f * 20 * 0.15f, 1e-4f);
    EXPECT_NEAR(renderer->trs().m[1][1], 20 * 0.15f, 1e-4f);

    // Without an active part nothing is drawn and the queue is kept.
    std::vector<Color32> before(part->Buffer()->colorBuffer8(), part->Buffer()->colorBuffer8() + 800);
    input->Points().push_back({0, 0, 5});
    StepFrames(2);
    EXPECT_EQ(input->Points().size(), 1u);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), part->Buffer()->colorBuffer8()));
    input->Points().clear();
}

TEST_F(RenderingControllerTest, StampsOfAMoveAreShownInTheSameFrame) {
    // Window pixels: the main camera shows the part through its material, after the render
    // camera's post-render step has drawn into the buffer.
    Vector2 a = ScreenOf({1, 1, 0}), b = ScreenOf({3, 1, 0});
    InputInjector::TouchBegin(0, a.x, a.y);
    StepFrames(1);
    const RenderTexture& window = *Graphics::windowTarget();
    auto shown = [&](Vector2 p) { return Pixel(window, static_cast<int>(p.x), static_cast<int>(p.y)); };
    EXPECT_EQ(shown(a), Red) << "the touch-down stamp shows in its frame";
    Vector2 mid = ScreenOf({2, 1, 0});
    EXPECT_EQ(shown(mid), Color32(255, 255, 255, 255)) << "the part, unpainted";
    InputInjector::TouchMove(0, b.x, b.y);
    StepFrames(1);
    EXPECT_EQ(shown(mid), Red) << "the move's stamps show in the frame of the move";
    InputInjector::TouchEnd(0, b.x, b.y);
    StepFrames(1);
}

}  // namespace
}  // namespace sprite_coloring_test
