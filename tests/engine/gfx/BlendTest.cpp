/*
 * Checks the software rasteriser's blending in two ways: against formulas worked out in doubles,
 * and by drawing the same thing with the fast paths on and off and comparing the results. The
 * tests register small shaders that carry the blend state, draw a rectangle into the active render
 * texture and read the colour buffer back. The fast path switch is global to the rasteriser, so a
 * test that compares paths sets it before each draw.
 */
#include "GfxTestUtil.h"

#include <cmath>
#include <functional>

#include "engine/gfx/Blend.h"

using namespace gfxtest;

namespace {

// A solid-colour shader whose blend state the test picks; "_BlendOp" drives the op.
const Shader* BlendShader(const std::string& name, BlendState blend) {
    // The op is read from the material's "_BlendOp" property at draw time, while the factors are
    // baked into the pass. The shader is registered by name, so cases with different factors need
    // different names.
    ShaderDef def;
    ShaderPass pass;
    pass.standard = StandardProgram{"", "_Color", false};
    pass.blend = blend.WithOpProperty("_BlendOp");
    def.passes.push_back(pass);
    return Shader::Register(name, def);
}

// Channels as fractions of 255. Values may leave 0..1 while a formula is worked out; only ToC32
// brings them back.
struct Px { double r, g, b, a; };
Px ToPx(Color32 c) { return {c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0}; }
Color32 ToC32(Px p) {
    // Clamps before rounding, as the narrowing to a byte would otherwise wrap: -0.2 becomes 0 and
    // 1.3 becomes 255. Halves round up, so 0.5 gives 127.5 and then 128.
    auto q = [](double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    return {q(p.r), q(p.g), q(p.b), q(p.a)};
}

}  // namespace

class Blending : public GfxTest {};

TEST_F(Blending, FactorsAndOpsGiveTheExpectedPixels) {
    // Channels all differ, so a swapped one shows. Source alpha is 128/255, about 0.502. "alpha
    // add" red is 200 * 0.502 + 40 * 0.498 = 120.3, stored as 120, and alpha is 128 + 200 * 0.498
    // = 227.6, stored as 228. In "alpha subtract" blue falls to 25.1 - 59.8, which clamps to 0.
    const Color32 src{200, 100, 50, 128}, dst{40, 80, 120, 200};
    const Px s = ToPx(src), d = ToPx(dst);
    using Fn = std::function<Px()>;
    struct Case { const char* name; BlendState blend; BlendOp op; Fn expect; };
    const double sa = s.a, isa = 1 - s.a;
    // The lambdas capture the locals above by reference and are called within this test, while
    // those still exist. Min and max compare the raw channels: the blend factors play no part,
    // although the state is Alpha.
    std::vector<Case> cases = {
        {"off", BlendState::Off(), BlendOp::Add, [&] { return s; }},
        {"alpha add", BlendState::Alpha(), BlendOp::Add,
         [&] { return Px{s.r * sa + d.r * isa, s.g * sa + d.g * isa, s.b * sa + d.b * isa, s.a + d.a * isa}; }},
        {"alpha subtract", BlendState::Alpha(), BlendOp::Subtract,
         [&] { return Px{s.r * sa - d.r * isa, s.g * sa - d.g * isa, s.b * sa - d.b * isa, s.a - d.a * isa}; }},
        {"alpha reverse subtract", BlendState::Alpha(), BlendOp::ReverseSubtract,
         [&] { return Px{d.r * isa - s.r * sa, d.g * isa - s.g * sa, d.b * isa - s.b * sa, d.a * isa - s.a}; }},
        {"alpha min", BlendState::Alpha(), BlendOp::Min,
         [&] { return Px{std::min(s.r, d.r), std::min(s.g, d.g), std::min(s.b, d.b), std::min(s.a, d.a)}; }},
        {"alpha max", BlendState::Alpha(), BlendOp::Max,
         [&] { return Px{std::max(s.r, d.r), std::max(s.g, d.g), std::max(s.b, d.b), std::max(s.a, d.a)}; }},
        {"premultiplied", BlendState::Premultiplied(), BlendOp::Add,
         [&] { return Px{s.r + d.r * isa, s.g + d.g * isa, s.b + d.b * isa, s.a + d.a * isa}; }},
        {"additive", BlendState::Additive(), BlendOp::Add,
         [&] { return Px{d.r + s.r * sa, d.g + s.g * sa, d.b + s.b * sa, d.a + s.a * sa}; }},
        {"additive reverse subtract", BlendState::Additive(), BlendOp::ReverseSubtract,
         [&] { return Px{d.r - s.r * sa, d.g - s.g * sa, d.b - s.b * sa, d.a - s.a * sa}; }},
        {"multiply", BlendState::Multiply(), BlendOp::Add,
         [&] { return Px{s.r * d.r, s.g * d.g, s.b * d.b, s.a * d.a}; }},
    };
    for (bool fast : {true, false}) {
        raster::SetFastPaths(fast);
        // The counter restarts for the second pass, so a case uses the same shader name and the
        // same blend state in both.
        int n = 0;
        for (const Case& c : cases) {
            Material m(BlendShader(Str("Test/Blend", n++), c.blend));
            m.SetColor("_Color", Color(src));
            m.SetInt("_BlendOp", static_cast<int>(c.op));
            auto rt = MakeTarget(4, 4, dst);
            // DrawRect takes no target; it draws into whichever texture is active, so this has to
            // be set first.
            RenderTexture::active = rt.get();
            DrawRect(m, 0, 0, 4, 4);
            EXPECT_EQ(Pixel(*rt, 2, 2), ToC32(c.expect())) << c.name << (fast ? " (fast)" : " (general)");
            // The one-pixel function gets the op inside the blend state, not from a material, and
            // must agree with the drawn pixel to the byte.
            EXPECT_EQ(blend::Apply8(c.blend.WithOp(c.op), src, dst), ToC32(c.expect())) << c.name;
        }
    }
}

TEST_F(Blending, FastLayerBlendMatchesThePerPixelPath) {
    // Untinted 1:1 layers must come out byte for byte as the general path draws them.
    auto layer = RandomTexture(67, 41, 5);
    // Sets the alpha of each third texel: even indices (0, 6, 12) become solid and odd ones (3, 9,
    // 15) clear. The others keep their random alpha, so one row mixes skipped, copied and blended
    // texels.
    for (int i = 0; i < 67 * 41; i += 3) layer->RawPixels()[i].a = (i % 2) ? 0 : 255;  // runs of clear and solid
    struct Case { const char* name; BlendState blend; };
    int n = 0;
    for (Case c : {Case{"over", BlendState::Alpha()}, Case{"premultiplied", BlendState::Premultiplied()},
                   Case{"additive", BlendState::Additive()}, Case{"off", BlendState::Off()},
                   Case{"straight", [] { BlendState b = BlendState::Alpha(); b.srcAlpha = BlendFactor::SrcAlpha; return b; }()},
                   Case{"one one", [] { BlendState b = BlendState::Additive(); b.srcColor = b.srcAlpha = BlendFactor::One; return b; }()},
                   Case{"reverse subtract", BlendState::Alpha().WithOp(BlendOp::ReverseSubtract)},
                   Case{"subtract", BlendState::Additive().WithOp(BlendOp::Subtract)},
                   Case{"min", BlendState::Alpha().WithOp(BlendOp::Min)},
                   Case{"max", BlendState::Alpha().WithOp(BlendOp::Max)},
                   Case{"odd factors", [] {
                       // Uses factors that depend on the destination as well as the source, with
                       // different ones for colour and alpha.
                       BlendState b = BlendState::Alpha();
                       b.srcColor = BlendFactor::SrcAlphaSaturate;
                       b.dstColor = BlendFactor::OneMinusDstColor;
                       b.srcAlpha = BlendFactor::DstAlpha;
                       b.dstAlpha = BlendFactor::OneMinusDstAlpha;
                       return b;
                   }()},
                   Case{"colour factors", [] {
                       BlendState b = BlendState::Multiply();
                       b.dstColor = BlendFactor::SrcColor;
                       b.srcAlpha = BlendFactor::OneMinusSrcColor;
                       return b;
                   }()}}) {
        ShaderDef def;
        ShaderPass pass;
        pass.standard = StandardProgram{};
        pass.blend = c.blend;
        def.passes.push_back(pass);
        // The white default keeps the layer untinted without the material setting a colour.
        def.properties.push_back({"_Color", PropertyType::Color, {1, 1, 1, 1}, ""});
        Material m(Shader::Register(Str("Test/Layer", n++), def));
        m.SetMainTexture(layer);
        std::vector<Color32> result[2];
        for (int fast = 0; fast < 2; ++fast) {
            raster::SetFastPaths(fast == 1);
            raster::ResetCounters();
            auto rt = RenderTexture::Make(67, 41);
            rt->Create();
            // The same seed gives both passes an identical destination, so a difference in the
            // results can only come from the path taken.
            auto base = RandomTexture(67, 41, 9);
            std::copy(base->RawPixels(), base->RawPixels() + 67 * 41, rt->colorBuffer8());
            RenderTexture::active = rt.get();
            DrawRect(m, 0, 0, 67, 41);
            // The rectangle is two triangles. The count proves that the fast path really ran for
            // the case, and that the general pass did not use it; without it, two general draws
            // would compare equal and prove nothing.
            EXPECT_EQ(raster::GetCounters().fastTriangles, fast ? 2 : 0) << c.name;
            result[fast].assign(rt->colorBuffer8(), rt->colorBuffer8() + 67 * 41);
        }
        EXPECT_EQ(result[0], result[1]) << c.name;
    }
}

// Both the material's colour and the rectangle's colour tint the texture here. The two paths may
// round the products differently, so a difference of one in a channel is accepted, unlike the
// untinted layers above.
TEST_F(Blending, TintedSpritesStayWithinOneStepOfThePerPixelPath) {
    auto tex = RandomTexture(32, 32, 21);
    Material m("Sprites/Default");
    m.SetMainTexture(tex);
    m.SetColor(Color(0.8f, 0.5f, 1.0f, 0.7f));
    std::vector<Color32> result[2];
    for (int fast = 0; fast < 2; ++fast) {
        raster::SetFastPaths(fast == 1);
        auto rt = MakeTarget(32, 32, {30, 60, 90, 255});
        RenderTexture::active = rt.get();
        DrawRect(m, 0, 0, 32, 32, {200, 255, 128, 255});
        result[fast].assign(rt->colorBuffer8(), rt->colorBuffer8() + 32 * 32);
    }
    int worst = 0;
    // Keeps the largest difference of any channel over all 1024 pixels, so one bad pixel is enough
    // to fail.
    for (size_t i = 0; i < result[0].size(); ++i) worst = std::max(worst, MaxChannelDiff(result[0][i], result[1][i]));
    EXPECT_LE(worst, 1);
}

TEST_F(Blending, FloatTargetsKeepValuesPastOne) {
    // The float format is what lets sums pass one; a byte target would clamp them to 255.
    auto rt = RenderTexture::Make(2, 2, 0, RenderTextureFormat::ARGBFloat);
    rt->Create();
    std::fill(rt->colorBufferF(), rt->colorBufferF() + 4, Color(0.75f, 0.5f, 0, 1));
    // With factor One on both sides the result is a plain sum: red 0.75 + 0.5 = 1.25, green 0.5 +
    // 0.25 = 0.75, alpha 1 + 1 = 2.
    Material m(BlendShader("Test/FloatAdd", [] { BlendState b = BlendState::Additive(); b.srcColor = b.srcAlpha = BlendFactor::One; return b; }()));
    m.SetColor("_Color", Color(0.5f, 0.25f, 0, 1));
    RenderTexture::active = rt.get();
    DrawRect(m, 0, 0, 2, 2);
    // Index 3 is the last of the four pixels in the 2 x 2 target.
    Color c = rt->colorBufferF()[3];
    EXPECT_FLOAT_EQ(c.r, 1.25f);
    EXPECT_FLOAT_EQ(c.g, 0.75f);
    EXPECT_FLOAT_EQ(c.a, 2.0f);
}
