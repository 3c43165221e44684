#include "coloring/sprite_coloring/BrushMaterials.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include "engine/gfx/Shader.h"
#include "engine/gfx/ShaderContext.h"

namespace LearnToDraw::SpriteColoring::Scripts {
namespace {

using engine::PropertyType;
using engine::ShaderProperty;

constexpr int TransparentQueue = 3000;
constexpr const char* BaseTint = "_BaseTint";
constexpr const char* OverlayTint = "_OverlayTint";

ShaderProperty Tex(const char* name) { return {name, PropertyType::Texture, {}, "white"}; }
ShaderProperty Col(const char* name, engine::Vector4 v) { return {name, PropertyType::Color, v, ""}; }
ShaderProperty Num(const char* name, PropertyType type, float v) { return {name, type, {v, 0, 0, 0}, ""}; }

// A brush stamp: the brush texture tinted by the brush colour, blended with the op the material
// picks. Kept a standard program so the rasterizer's span kernels draw it.
engine::ShaderDef BrushShader() {
    engine::ShaderDef def;
    def.properties = {Tex("_BrushTex"), Col("_BrushColor", {1, 1, 1, 1}), Num("_BlendOp", PropertyType::Int, 0)};
    engine::ShaderPass pass;
    pass.standard = engine::StandardProgram{"_BrushTex", "_BrushColor", false};
    pass.blend = engine::BlendState::Alpha().WithOpProperty("_BlendOp");
    pass.zTest = engine::CompareFunction::Always;
    def.passes.push_back(std::move(pass));
    def.renderQueue = TransparentQueue;
    return def;
}

// How much of a pattern stamp covers this fragment: the stamp mesh spans uv 0..1 (the square
// pattern tile), and the stamp is the disc inscribed in it with a soft rim like the soft round
// brush's, so a pattern stroke has the colour stroke's round, smooth edge instead of the tile's
// corners. The rim is never narrower than about a pixel, so small stamps stay anti-aliased.
float RoundCoverage(const engine::FragmentInput& in) {
    const float dx = in.uv.x - 0.5f, dy = in.uv.y - 0.5f;
    const float d = 2 * std::sqrt(dx * dx + dy * dy);  // 0 at the centre, 1 at the rim
    const float pixel = 2 * std::max(std::abs(in.dUVdx.x) + std::abs(in.dUVdy.x), std::abs(in.dUVdx.y) + std::abs(in.dUVdy.y));
    const float t = std::clamp((1 - d) / std::max(PatternSoftRim, pixel), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The pattern is laid in the render camera's view units rather than across each stamp, so
// overlapping stamps continue one pattern instead of blurring copies of it. "_BrushScale"
// (1, aspect) undoes the stretch of that view over the part, so the pattern keeps its
// proportions; "_PatternScale" is repeats per view unit.
engine::ShaderDef PatternShader() {
    engine::ShaderDef def;
    def.properties = {Tex("_BrushTex"), Col("_BrushColor", {1, 1, 1, 1}), Num("_PatternScale", PropertyType::Float, 1),
                      {"_BrushScale", PropertyType::Vector, {1, 1, 0, 0}, ""}};
    engine::ShaderPass pass;
    pass.blend = engine::BlendState::Alpha();
    pass.zTest = engine::CompareFunction::Always;
    pass.program = [](const engine::ShaderContext& ctx) -> engine::FragmentProgram {
        const engine::Texture* pattern = ctx.GetTexture("_BrushTex");
        const engine::Color tint = ctx.GetColor("_BrushColor");
        const float scale = ctx.Float("_PatternScale");
        const engine::Vector4 aspect = ctx.Vector("_BrushScale");
        return [=](engine::FragmentInput& in) {
            const float cover = RoundCoverage(in);
            if (cover <= 0) {
                in.Discard();
                return engine::Color::clear();
            }
            float u = in.worldPosition.x * aspect.x * scale, v = in.worldPosition.y * aspect.y * scale;
            engine::Color c = in.Sample(pattern, {u - std::floor(u), v - std::floor(v)}) * tint;
            c.a *= cover;
            return c;
        };
    };
    def.passes.push_back(std::move(pass));
    def.renderQueue = TransparentQueue;
    return def;
}

// The part: its base image, then the paint buffer over it, each a standard program so a page
// redrawn every frame of a stroke takes the fast spans. "Over" composes, so drawing the buffer
// over the drawn base is the buffer over the base, over what lies behind. The passes read their
// opacities as colours; the paintable keeps those in step with "_HideBase" and
// "_OverlayOpacity" (SyncSpriteMaterial).
engine::ShaderDef SpriteShader() {
    engine::ShaderDef def;
    def.properties = {Tex("_MainTex"),
                      {"_OverlayTex", PropertyType::Texture, {}, "clear"},
                      Num("_OverlayOpacity", PropertyType::Float, 1),
                      Num("_HideBase", PropertyType::Int, 0),
                      Col(BaseTint, {1, 1, 1, 1}),
                      Col(OverlayTint, {1, 1, 1, 1})};
    engine::ShaderPass base;
    base.standard = engine::StandardProgram{"_MainTex", BaseTint, true};
    base.blend = engine::BlendState::Alpha();
    engine::ShaderPass overlay;
    overlay.standard = engine::StandardProgram{"_OverlayTex", OverlayTint, true};
    overlay.blend = engine::BlendState::Alpha();
    def.passes.push_back(std::move(base));
    def.passes.push_back(std::move(overlay));
    def.renderQueue = TransparentQueue;
    return def;
}

}  // namespace

void RegisterBrushShaders() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::Shader::Register(BrushShaderName, BrushShader());
        engine::Shader::Register(PatternShaderName, PatternShader());
        engine::Shader::Register(SpriteShaderName, SpriteShader());
    });
}

const engine::Material& SpriteResourceMaterial() {
    RegisterBrushShaders();
    static const engine::Material sprite = [] {
        engine::Material m(SpriteShaderName);
        m.name = "Sprite";
        return m;
    }();
    return sprite;
}

void SyncSpriteMaterial(engine::Material& m) {
    const engine::Color base(1, 1, 1, m.GetInt("_HideBase") != 0 ? 0.0f : 1.0f);
    const engine::Color overlay(1, 1, 1, m.GetFloat("_OverlayOpacity"));
    // Only on a change: a set property counts as a changed picture for the frame skipping.
    if (m.GetColor(BaseTint) != base) m.SetColor(BaseTint, base);
    if (m.GetColor(OverlayTint) != overlay) m.SetColor(OverlayTint, overlay);
}

engine::MaterialPtr NewBrushMaterial() {
    RegisterBrushShaders();
    auto m = std::make_shared<engine::Material>(BrushShaderName);
    m->name = "Brush";
    return m;
}

engine::MaterialPtr NewPatternMaterial() {
    RegisterBrushShaders();
    auto m = std::make_shared<engine::Material>(PatternShaderName);
    m->name = "Pattern";
    return m;
}

}  // namespace LearnToDraw::SpriteColoring::Scripts
