#include "engine/gfx/BoundPass.h"

#include "engine/core/Log.h"
#include "engine/gfx/Sampler.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/ShaderContext.h"

namespace engine {
namespace {

FragmentProgram StandardFragment(const Texture* tex, Vector4 st, Color tint, bool vertexColor) {
    return [tex, st, tint, vertexColor](FragmentInput& in) {
        Color c = tint;
        if (tex) {
            Vector2 uv{in.uv.x * st.x + st.z, in.uv.y * st.y + st.w};
            float lod = 0.0f;
            if (tex->mipmapCount() > 1)
                lod = sampler::LodFromDerivatives(*tex, {in.dUVdx.x * st.x, in.dUVdx.y * st.y},
                                                  {in.dUVdy.x * st.x, in.dUVdy.y * st.y});
            c = sampler::Sample(*tex, uv, lod) * c;
        }
        if (vertexColor) c = c * in.color;
        return c;
    };
}

BlendFactor FactorFromInt(int v, BlendFactor fallback) {
    return v >= 0 && v <= 10 ? static_cast<BlendFactor>(v) : fallback;
}

}  // namespace

BoundPass BoundPass::Bind(const Shader& shader, int passIndex, const Material* material,
                          const MaterialPropertyBlock* block, const PropertySheet* overrides) {
    BoundPass bp;
    if (passIndex < 0 || passIndex >= shader.passCount()) {
        Log::Error(Str("Shader '", shader.name(), "' has no pass ", passIndex));
        return bp;
    }
    const ShaderPass& p = shader.pass(passIndex);
    ShaderContext ctx(shader, material, block, overrides, &bp.keepAlive);

    bp.blend = p.blend;
    if (!p.blend.opProperty.empty() && ctx.Has(p.blend.opProperty)) {
        int op = ctx.Int(p.blend.opProperty);
        bp.blend.op = op >= 0 && op <= 4 ? static_cast<BlendOp>(op) : BlendOp::Add;
    }
    if (!p.blend.srcProperty.empty() && ctx.Has(p.blend.srcProperty))
        bp.blend.srcColor = bp.blend.srcAlpha = FactorFromInt(ctx.Int(p.blend.srcProperty), p.blend.srcColor);
    if (!p.blend.dstProperty.empty() && ctx.Has(p.blend.dstProperty))
        bp.blend.dstColor = bp.blend.dstAlpha = FactorFromInt(ctx.Int(p.blend.dstProperty), p.blend.dstColor);
    bp.blend.opProperty.clear();
    bp.blend.srcProperty.clear();
    bp.blend.dstProperty.clear();
    bp.zWrite = p.zWrite;
    bp.zTest = p.zTest;
    bp.cull = p.cull;

    if (p.program) {
        bp.program = p.program(ctx);
    } else if (p.standard) {
        const StandardProgram& sp = *p.standard;
        bp.standard = true;
        bp.texture = sp.texture.empty() ? nullptr : ctx.GetTexture(sp.texture);
        bp.textureST = sp.texture.empty() ? Vector4(1, 1, 0, 0) : ctx.TextureST(sp.texture);
        bp.tint = sp.color.empty() ? Color::white() : ctx.GetColor(sp.color);
        bp.vertexColor = sp.vertexColor;
        bp.program = StandardFragment(bp.texture, bp.textureST, bp.tint, bp.vertexColor);
    }
    if (!bp.program) Log::Error(Str("Shader '", shader.name(), "' pass ", passIndex, " has no program"));
    return bp;
}

}  // namespace engine
