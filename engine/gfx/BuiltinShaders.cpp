/*
 * Registers the built-in shaders by name. Most are data only: Standard turns a StandardProgram, a
 * blend state, a depth-write flag and a queue into a one-pass ShaderDef, which BoundPass::Bind
 * later shades with its standard path. Multiply and the error shader supply their own program
 * factories instead.
 */
#include "engine/gfx/BuiltinShaders.h"

#include "engine/gfx/Shader.h"
#include "engine/gfx/ShaderContext.h"

namespace engine {
namespace {

ShaderProperty TextureProp(const char* name) { return {name, PropertyType::Texture, {}, "white"}; }
ShaderProperty WhiteProp(const char* name) { return {name, PropertyType::Color, {1, 1, 1, 1}, ""}; }

ShaderDef Standard(StandardProgram program, BlendState blend, bool zWrite, int queue) {
    ShaderDef def;
    // An empty name declares no property, so one helper serves textured, coloured and tinted
    // shaders. The names must be read before program is moved into the pass below.
    if (!program.texture.empty()) def.properties.push_back(TextureProp(program.texture.c_str()));
    if (!program.color.empty()) def.properties.push_back(WhiteProp(program.color.c_str()));
    ShaderPass pass;
    pass.standard = std::move(program);
    pass.blend = blend;
    pass.zWrite = zWrite;
    def.passes.push_back(std::move(pass));
    def.renderQueue = queue;
    return def;
}

}  // namespace

void RegisterBuiltinShaders() {
    constexpr int Geometry = 2000, Transparent = 3000;
    // Standard takes its program by value and moves from that copy, so this one can serve three
    // registrations.
    StandardProgram tinted;  // _MainTex * _Color * vertex colour
    Shader::Register("Sprites/Default", Standard(tinted, BlendState::Alpha(), false, Transparent));
    Shader::Register("UI/Default", Standard(tinted, BlendState::Alpha(), false, Transparent));
    Shader::Register("Sprites/Additive", Standard(tinted, BlendState::Additive(), false, Transparent));
    Shader::Register("Unlit/Texture", Standard({"_MainTex", "", false}, BlendState::Off(), true, Geometry));
    Shader::Register("Unlit/Transparent", Standard({"_MainTex", "", false}, BlendState::Alpha(), false, Transparent));
    Shader::Register("Unlit/Color", Standard({"", "_Color", false}, BlendState::Off(), true, Geometry));

    ShaderDef blit = Standard({"_MainTex", "", false}, BlendState::Off(), false, Geometry);
    // The depth test is switched off so the copy lands whatever depth the target holds; this has
    // to precede the move into Register.
    blit.passes[0].zTest = CompareFunction::Always;
    Shader::Register("Hidden/BlitCopy", std::move(blit));

    // Multiplying by a transparent pixel must leave the target alone, so the colour fades to white
    // with alpha before the multiply.
    ShaderDef multiply;
    multiply.properties = {TextureProp("_MainTex"), WhiteProp("_Color")};
    multiply.renderQueue = Transparent;
    ShaderPass mp;
    mp.blend = BlendState::Multiply();
    // The outer lambda runs when a pass is bound and looks the values up; the inner one runs per
    // fragment. It must capture the values, never ctx, which is a local of Bind and gone by then.
    mp.program = [](const ShaderContext& ctx) -> FragmentProgram {
        const Texture* tex = ctx.GetTexture("_MainTex");
        Vector4 st = ctx.TextureST("_MainTex");
        Color tint = ctx.GetColor("_Color");
        return [tex, st, tint](FragmentInput& in) {
            Color c = in.Sample(tex, {in.uv.x * st.x + st.z, in.uv.y * st.y + st.w}) * tint * in.color;
            // With c.r 0.2 and c.a 0.5 the red factor is 1 - 0.5 * 0.8 = 0.6; with c.a 0 it is 1.
            return Color(1 - c.a * (1 - c.r), 1 - c.a * (1 - c.g), 1 - c.a * (1 - c.b), 1);
        };
    };
    multiply.passes.push_back(std::move(mp));
    Shader::Register("Sprites/Multiply", std::move(multiply));

    ShaderDef error;
    ShaderPass ep;
    // Declares no properties and ignores the context, so it gives opaque magenta whatever the
    // material holds.
    ep.program = [](const ShaderContext&) -> FragmentProgram {
        return [](FragmentInput&) { return Color(1, 0, 1, 1); };
    };
    error.passes.push_back(std::move(ep));
    Shader::Register(ErrorShaderName, std::move(error));
    RegisterPaintShaders();
}

}  // namespace engine
