#include "coloring/sprite_coloring/BrushMaterials.h"

#include <cmath>
#include <mutex>
#include "engine/gfx/Shader.h"
#include "engine/gfx/ShaderContext.h"

namespace LearnToDraw::SpriteColoring::Scripts {
namespace {

using engine::PropertyType;
using engine::ShaderProperty;

constexpr int TransparentQueue = 3000;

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
            float u = in.worldPosition.x * aspect.x * scale, v = in.worldPosition.y * aspect.y * scale;
            return in.Sample(pattern, {u - std::floor(u), v - std::floor(v)}) * tint;
        };
    };
    def.passes.push_back(std::move(pass));
    def.renderQueue = TransparentQueue;
    return def;
}

// The part: its base image with the paint buffer over it (straight-alpha "over").
engine::ShaderDef SpriteShader() {
    engine::ShaderDef def;
    def.properties = {Tex("_MainTex"), {"_OverlayTex", PropertyType::Texture, {}, "clear"}, Col("_Color", {1, 1, 1, 1}),
                      Num("_OverlayOpacity", PropertyType::Float, 1), Num("_HideBase", PropertyType::Int, 0)};
    engine::ShaderPass pass;
    pass.blend = engine::BlendState::Alpha();
    pass.program = [](const engine::ShaderContext& ctx) -> engine::FragmentProgram {
        const engine::Texture* base = ctx.GetTexture("_MainTex");
        const engine::Texture* overlay = ctx.GetTexture("_OverlayTex");
        const engine::Color tint = ctx.GetColor("_Color");
        const float opacity = ctx.Float("_OverlayOpacity");
        const bool hideBase = ctx.Int("_HideBase") != 0;
        return [=](engine::FragmentInput& in) {
            engine::Color b = hideBase ? engine::Color::clear() : in.Sample(base);
            engine::Color o = in.Sample(overlay);
            float oa = o.a * opacity;
            float a = oa + b.a * (1 - oa);
            engine::Color out = engine::Color::clear();
            if (a > 0) {
                float wb = b.a * (1 - oa) / a, wo = oa / a;
                out = {o.r * wo + b.r * wb, o.g * wo + b.g * wb, o.b * wo + b.b * wb, a};
            }
            return out * tint * in.color;
        };
    };
    def.passes.push_back(std::move(pass));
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
