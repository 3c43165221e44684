/*
 * Registers the "AlphaMaskPaint" shader, which draws a tinted texture whose alpha is multiplied by
 * that of a mask. Its program factory runs with a shader context and returns either a per-fragment
 * function or an empty one.
 */
#include "engine/gfx/BuiltinShaders.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/ShaderContext.h"

namespace engine {

void RegisterPaintShaders() {
    ShaderDef def;
    def.properties = {{"_MainTex", PropertyType::Texture, {}, "white"},
                      {"_MaskTex", PropertyType::Texture, {}, "white"},
                      {"_Color", PropertyType::Color, {1, 1, 1, 1}, ""},
                      {"_MaskApplied", PropertyType::Float, {0, 0, 0, 0}, ""}};
    def.renderQueue = 3000;
    ShaderPass pass;
    pass.blend = BlendState::Alpha();
    pass.standard = StandardProgram{};
    pass.program = [](const ShaderContext& ctx) -> FragmentProgram {
        if (ctx.Float("_MaskApplied") != 0) return {};  // the standard program draws it
        const Texture* paint = ctx.GetTexture("_MainTex");
        const Texture* mask = ctx.GetTexture("_MaskTex");
        const Vector4 st = ctx.TextureST("_MainTex");
        const Color tint = ctx.GetColor("_Color");
        // Captured by value, since the returned function is called after the locals of this
        // factory are gone.
        return [paint, mask, st, tint](FragmentInput& in) {
            // Scale and offset apply to the paint only: with uv.x 0.5, scale 2 and offset 0.25 it
            // is sampled at 1.25. The mask is sampled without them.
            Color c = in.Sample(paint, {in.uv.x * st.x + st.z, in.uv.y * st.y + st.w}) * tint * in.color;
            c.a *= in.Sample(mask).a;
            return c;
        };
    };
    def.passes.push_back(std::move(pass));
    Shader::Register("AlphaMaskPaint", std::move(def));
}

}  // namespace engine
