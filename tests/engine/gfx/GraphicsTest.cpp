/*
 * Draws into small render textures and reads pixels back to pin down blits, copies, mesh and
 * immediate-mode drawing, and clears. A blit is handed its target, while the drawing and clearing
 * tests set RenderTexture::active first and depend on the matrices and pass set just before the
 * draw. The depth tests follow when the depth buffer comes into being as well as what it holds.
 */
#include "GfxTestUtil.h"

using namespace gfxtest;

class GraphicsCalls : public GfxTest {};

TEST_F(GraphicsCalls, BlitScalesToTheTarget) {
    auto src = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
    src->SetPixels32({{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}});
    src->filterMode = FilterMode::Point;
    auto rt = MakeTarget(6, 4);
    Graphics::Blit(src, rt.get());
    // Each texel covers 3 x 2 pixels. Pixel (2, 1) samples u = 2.5/6 = 0.42 and v = 1.5/4 = 0.38,
    // still red; (3, 0) at u = 3.5/6 = 0.58 is the first green one.
    EXPECT_EQ(Pixel(*rt, 0, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(Pixel(*rt, 2, 1), Color32(255, 0, 0, 255));
    EXPECT_EQ(Pixel(*rt, 3, 0), Color32(0, 255, 0, 255));
    EXPECT_EQ(Pixel(*rt, 0, 3), Color32(0, 0, 255, 255));
    EXPECT_EQ(Pixel(*rt, 5, 2), Color32(255, 255, 255, 255));

    // Scale and offset pick a corner.
    Graphics::Blit(src, rt.get(), {0.5f, 0.5f}, {0.5f, 0.5f});
    EXPECT_EQ(Pixel(*rt, 0, 0), Color32(255, 255, 255, 255));
}

TEST_F(GraphicsCalls, BlitRunsEveryPassInOrder) {
    ShaderDef def;
    ShaderPass first, second;
    first.standard = StandardProgram{"_MainTex", "", false};
    second.standard = StandardProgram{"", "_Color", false};
    second.blend = BlendState::Additive();
    def.passes = {first, second};
    Material m(Shader::Register("Test/TwoPass", def));
    m.SetColor("_Color", Color(Color32(0, 0, 100, 255)));
    auto src = Texture2D::Create(1, 1, TextureFormat::RGBA32, false);
    src->SetPixel32(0, 0, {50, 0, 0, 255});
    auto rt = MakeTarget(2, 2);
    Graphics::Blit(src, rt.get(), m);
    // Pass 0 writes (50, 0, 0) and pass 1 adds (0, 0, 100); alpha saturates at 255. In the other
    // order the textured pass, which replaces what it covers, would wipe out the blue.
    EXPECT_EQ(Pixel(*rt, 1, 1), Color32(50, 0, 100, 255));
    Graphics::Blit(src, rt.get(), m, 0);
    EXPECT_EQ(Pixel(*rt, 1, 1), Color32(50, 0, 0, 255));
}

TEST_F(GraphicsCalls, BlitOntoItselfReadsTheOldPixels) {
    auto rt = MakeTarget(4, 1);
    Color32* px = rt->colorBuffer8();
    ASSERT_NE(px, nullptr);
    for (int x = 0; x < 4; ++x) px[x] = Color32(static_cast<uint8_t>(x * 60), 0, 0, 255);
    rt->filterMode = FilterMode::Point;
    Graphics::Blit(rt, rt.get(), {-1, 1}, {1, 0});  // mirrored
    EXPECT_EQ(Pixel(*rt, 0, 0).r, 180);
    // This pixel shows whether the old pixels were kept: u = 1 - 3.5/4 = 0.125 reads texel 0,
    // which a left-to-right draw in place would already have overwritten with 180.
    EXPECT_EQ(Pixel(*rt, 3, 0).r, 0);
}

TEST_F(GraphicsCalls, CopyTextureIsExact) {
    auto src = RandomTexture(5, 3, 2);
    auto rt = RenderTexture::Make(5, 3);
    Graphics::CopyTexture(*src, *rt);
    auto back = Texture2D::Create(5, 3, TextureFormat::RGBA32, false);
    Graphics::CopyTexture(*rt, *back);
    EXPECT_EQ(back->GetPixels32(), src->GetPixels32());

    // Bytes pass through floats here and must come back as the same bytes.
    auto f = RenderTexture::Make(5, 3, 0, RenderTextureFormat::ARGBFloat);
    Graphics::CopyTexture(*src, *f);
    Graphics::CopyTexture(*f, *back);
    EXPECT_EQ(back->GetPixels32(), src->GetPixels32());

    LogCapture log;
    auto other = Texture2D::Create(4, 3, TextureFormat::RGBA32, false);
    Graphics::CopyTexture(*src, *other);
    EXPECT_TRUE(log.Contains("sizes differ"));
    // Source (2, 2) is one step right and up from the region's corner (1, 1), so it lands one step
    // from (2, 1), at (3, 2).
    Graphics::CopyTexture(*src, 1, 1, 2, 2, *other, 2, 1);
    EXPECT_EQ(other->GetPixel32(3, 2), src->GetPixel32(2, 2));
}

TEST_F(GraphicsCalls, DrawMeshNowUsesTheGlMatrices) {
    auto rt = MakeTarget(20, 10);
    RenderTexture::active = rt.get();
    Material m("Unlit/Color");
    m.SetColor(Color::white());
    Mesh unit;
    unit.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    unit.SetTriangles({0, 1, 2, 0, 2, 3});
    GL::PushMatrix();
    GL::LoadPixelMatrix();
    GL::MultMatrix(Matrix4x4::Translate({10, 0, 0}));
    m.SetPass(0);
    // The mesh's own matrix applies first, then the GL one: x runs from 2 + 10 = 12 to 16 and y
    // from 3 to 5.
    Graphics::DrawMeshNow(unit, Matrix4x4::TRS({2, 3, 0}, Quaternion::identity(), {4, 2, 1}));
    GL::PopMatrix();
    EXPECT_FLOAT_EQ(GL::projection()(0, 0), 1.0f);  // popped back to identity
    EXPECT_FLOAT_EQ(GL::projection()(0, 3), 0.0f);
    int lit = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            bool in = x >= 12 && x < 16 && y >= 3 && y < 5;
            EXPECT_EQ(Pixel(*rt, x, y).r == 255, in) << x << "," << y;
            lit += in;
        }
    EXPECT_EQ(lit, 8);
}

TEST_F(GraphicsCalls, ImmediateQuadsDrawWithTheCurrentPass) {
    auto rt = MakeTarget(4, 4);
    RenderTexture::active = rt.get();
    Material m("Sprites/Default");
    // The target spans 0..1 from here on, so x = 0.5 is the border between columns 1 and 2.
    GL::LoadOrtho();
    m.SetPass(0);
    GL::Begin(GL::QUADS);
    GL::Color(Color::red());
    GL::Vertex3(0, 0, 0);
    GL::Vertex3(0.5f, 0, 0);
    GL::Vertex3(0.5f, 1, 0);
    GL::Vertex3(0, 1, 0);
    GL::End();
    EXPECT_EQ(Pixel(*rt, 1, 2), Color32(255, 0, 0, 255));
    EXPECT_EQ(Pixel(*rt, 2, 2), Color32(0, 0, 0, 0));
}

TEST_F(GraphicsCalls, DepthBufferWaitsForADrawThatUsesIt) {
    auto rt = MakeTarget(8, 8, {0, 0, 0, 255}, 24);
    RenderTexture::active = rt.get();
    auto src = Texture2D::Create(1, 1, TextureFormat::RGBA32, false);
    Graphics::Blit(src, rt.get());
    GL::Clear(true, true, Color::black(), 0.25f);  // the whole target: remembered, not written
    EXPECT_EQ(rt->depthBuffer(), nullptr);

    // A quad writing depth over the left half, in front of the clear.
    DrawRect(Material("Unlit/Color"), 0, 0, 4, 8);
    ASSERT_NE(rt->depthBuffer(), nullptr);
    EXPECT_LT(rt->depthBuffer()[2 * 8 + 1], 0.25f);
    EXPECT_FLOAT_EQ(rt->depthBuffer()[2 * 8 + 6], 0.25f) << "holds the clear it was spared";

    // Release drops the remembered clear along with the buffer: depth asked for afterwards starts
    // at 1, not 0.25.
    rt->Release();
    rt->Create();
    EXPECT_EQ(rt->depthBuffer(), nullptr);
    EXPECT_NE(rt->RequireDepth(), nullptr);
    EXPECT_FLOAT_EQ(rt->depthBuffer()[0], 1.0f);
}

TEST_F(GraphicsCalls, ClearRespectsTheViewport) {
    auto rt = MakeTarget(8, 8, {0, 0, 0, 255}, 24);
    RenderTexture::active = rt.get();
    GL::Viewport(Rect(2, 2, 3, 3));
    GL::Clear(true, true, Color::red(), 0.25f);
    EXPECT_EQ(Pixel(*rt, 2, 2), Color32(255, 0, 0, 255));
    EXPECT_EQ(Pixel(*rt, 5, 5), Color32(0, 0, 0, 255));
    // After a clear of only part of the target the buffer is there at once, with 1 outside the
    // rectangle, which covers pixels 2 to 4 each way.
    EXPECT_FLOAT_EQ(rt->depthBuffer()[2 * 8 + 2], 0.25f);
    EXPECT_FLOAT_EQ(rt->depthBuffer()[0], 1.0f);
}
