/*
 * Checks how a material's values reach a draw. A value comes from the property block if there is
 * one, then the material, then the shader's defaults, and is fixed when SetPass or BoundPass::Bind
 * runs, so later changes need another bind. Tests that need special passes register a shader under
 * their own name and build the material from it; the others use the built-in shaders.
 */
#include "GfxTestUtil.h"

#include "engine/gfx/BoundPass.h"
#include "engine/gfx/MaterialPropertyBlock.h"
#include "engine/gfx/ShaderContext.h"

using namespace gfxtest;

class Materials : public GfxTest {};

TEST_F(Materials, ValuesReadBackWithShaderDefaults) {
    ShaderDef def;
    def.properties = {{"_Size", PropertyType::Float, {3, 0, 0, 0}, ""},
                      {"_Tint", PropertyType::Color, {0.5f, 0.5f, 0.5f, 1}, ""}};
    def.passes.push_back({});
    def.passes[0].standard = StandardProgram{};
    Material m(Shader::Register("Test/Props", def));
    EXPECT_FLOAT_EQ(m.GetFloat("_Size"), 3);
    EXPECT_EQ(m.GetColor("_Tint"), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_TRUE(m.HasProperty("_Size"));
    EXPECT_FALSE(m.HasProperty("_Other"));

    // The shader declares no _Mode, yet the material stores it and reads it back.
    m.SetInt("_Mode", 2);
    EXPECT_FLOAT_EQ(m.GetFloat("_Mode"), 2);  // ints and floats share storage
    m.SetColor("_Tint", Color(1, 0, 0, 1));
    EXPECT_EQ(m.GetVector("_Tint"), Vector4(1, 0, 0, 1));
    m.SetTextureScale("_MainTex", {2, 3});
    m.SetTextureOffset("_MainTex", {0.5f, 0.25f});
    // Scale and offset share one vector, scale in x and y, offset in z and w, so setting one has
    // to leave the other half alone.
    EXPECT_EQ(m.GetVector("_MainTex_ST"), Vector4(2, 3, 0.5f, 0.25f));
    EXPECT_EQ(m.GetTexture("_MainTex"), nullptr);

    // A copy has its own values but shares the shader.
    Material copy(m);
    copy.SetFloat("_Size", 9);
    EXPECT_FLOAT_EQ(m.GetFloat("_Size"), 3);
    EXPECT_FLOAT_EQ(copy.GetFloat("_Size"), 9);
    EXPECT_EQ(copy.shader(), m.shader());
}

TEST_F(Materials, UnknownShadersDrawMagenta) {
    LogCapture log;
    Material m("No/Such/Shader");
    EXPECT_TRUE(log.Contains("No/Such/Shader"));
    auto rt = MakeTarget(2, 2);
    RenderTexture::active = rt.get();
    DrawRect(m, 0, 0, 2, 2);
    EXPECT_EQ(Pixel(*rt, 0, 0), Color32(255, 0, 255, 255));
    EXPECT_FALSE(m.SetPass(3));
    EXPECT_TRUE(log.Contains("no pass 3"));
}

TEST_F(Materials, BuiltInShadersExist) {
    for (const char* name : {"Sprites/Default", "UI/Default", "Unlit/Texture", "Unlit/Transparent", "Unlit/Color",
                             "Hidden/BlitCopy", "Sprites/Additive", "Sprites/Multiply"}) {
        const Shader* s = Shader::Find(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->passCount(), 1) << name;
    }
    EXPECT_EQ(Shader::Find("Sprites/Default")->pass(0).blend, BlendState::Alpha());
    EXPECT_EQ(Shader::Find("Sprites/Additive")->pass(0).blend, BlendState::Additive());
    EXPECT_FALSE(Shader::Find("Hidden/BlitCopy")->pass(0).blend.enabled);
}

TEST_F(Materials, SpritesMultiplyDarkensOnlyWhereOpaque) {
    auto tex = Texture2D::Create(2, 1, TextureFormat::RGBA32, false);
    tex->SetPixels32({{128, 255, 0, 255}, {0, 0, 0, 0}});
    tex->filterMode = FilterMode::Point;
    Material m("Sprites/Multiply");
    m.SetMainTexture(tex);
    auto rt = MakeTarget(2, 1, {200, 100, 50, 255});
    RenderTexture::active = rt.get();
    DrawRect(m, 0, 0, 2, 1);
    // 200 * 128/255 = 100.4 gives 100, 100 * 255/255 stays 100, and 50 * 0 gives 0.
    EXPECT_EQ(Pixel(*rt, 0, 0), Color32(100, 100, 0, 255));
    // The texel is black but fully clear, so the target stays as it was; a plain multiply would
    // have turned it black.
    EXPECT_EQ(Pixel(*rt, 1, 0), Color32(200, 100, 50, 255));
}

TEST_F(Materials, BindingReadsBlockThenMaterialThenDefaults) {
    Material m("Sprites/Default");
    m.SetColor(Color(0, 1, 0, 1));
    auto tex = Texture2D::Create(1, 1, TextureFormat::RGBA32, false);
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color(1, 0, 0, 1));
    block.SetTexture("_MainTex", tex);

    BoundPass plain = BoundPass::Bind(*m.shader(), 0, &m);
    EXPECT_EQ(plain.tint, Color(0, 1, 0, 1));
    EXPECT_EQ(plain.texture, Texture2D::whiteTexture().get());  // unset texture reads as white
    BoundPass blocked = BoundPass::Bind(*m.shader(), 0, &m, &block);
    EXPECT_EQ(blocked.tint, Color(1, 0, 0, 1));
    EXPECT_EQ(blocked.texture, tex.get());
    // The bound pass points at its texture with a raw pointer; the block's texture is the one
    // entry held here.
    EXPECT_EQ(blocked.keepAlive.size(), 1u);
}

TEST_F(Materials, SetPassSnapshotsTheValues) {
    Material m("Unlit/Color");
    m.SetColor(Color::red());
    m.SetPass(0);
    m.SetColor(Color::blue());  // after SetPass: not seen until the next SetPass
    auto rt = MakeTarget(2, 2);
    RenderTexture::active = rt.get();
    Mesh quad;
    quad.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    quad.SetTriangles({0, 1, 2, 0, 2, 3});
    GL::LoadOrtho();
    // No material is passed: the draw takes the pass last set, which still holds red.
    Graphics::DrawMeshNow(quad, Matrix4x4::identity());
    EXPECT_EQ(Pixel(*rt, 1, 1), Color32(255, 0, 0, 255));
}

TEST_F(Materials, BlendOpAndFactorsComeFromMaterialInts) {
    ShaderDef def;
    ShaderPass pass;
    pass.standard = StandardProgram{"", "_Color", false};
    pass.blend = BlendState::Alpha().WithOpProperty("_BlendOp");
    pass.blend.srcProperty = "_SrcBlend";
    pass.blend.dstProperty = "_DstBlend";
    def.passes.push_back(pass);
    Material m(Shader::Register("Test/IntDriven", def));
    m.SetColor("_Color", Color(Color32(100, 100, 100, 255)));
    // These ints replace the alpha blending the pass was declared with, through the property names
    // given above.
    m.SetInt("_SrcBlend", static_cast<int>(BlendFactor::One));
    m.SetInt("_DstBlend", static_cast<int>(BlendFactor::One));
    m.SetInt("_BlendOp", static_cast<int>(BlendOp::ReverseSubtract));
    auto rt = MakeTarget(2, 2, {150, 60, 255, 255});
    RenderTexture::active = rt.get();
    DrawRect(m, 0, 0, 2, 2);
    // Target minus source, clamped at 0: 150 - 100 = 50, 60 - 100 gives 0, 255 - 100 = 155, and
    // alpha 255 - 255 = 0.
    EXPECT_EQ(Pixel(*rt, 0, 0), Color32(50, 0, 155, 0));
    m.SetInt("_BlendOp", 99);  // out of range reads as Add
    DrawRect(m, 0, 0, 2, 2);
    // Drawn over the last result: 50 + 100 = 150, 0 + 100 = 100, 155 + 100 = 255, and alpha 0 +
    // 255 = 255.
    EXPECT_EQ(Pixel(*rt, 0, 0), Color32(150, 100, 255, 255));
}
