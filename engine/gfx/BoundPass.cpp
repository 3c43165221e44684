/*
 * Resolves a shader pass against its material, property block and overrides, leaving a
 * self-contained BoundPass. Bind copies the pass's fixed state, lets properties replace the blend
 * op and factors, then takes the pass's own program or builds the standard one. A standard pass
 * can be shaded through StandardColor or through program, and both end in StandardShade so the
 * colours agree.
 */
#include "engine/gfx/BoundPass.h"

#include "engine/core/Log.h"
#include "engine/gfx/Sampler.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/ShaderContext.h"

namespace engine {
namespace {

BlendFactor FactorFromInt(int v, BlendFactor fallback) {
    return v >= 0 && v <= 10 ? static_cast<BlendFactor>(v) : fallback;
}

}  // namespace

namespace {

Color StandardShade(const Texture* texture, Vector4 st, Color tint, bool vertexColor, const FragmentInput& in) {
    Color c = tint;
    if (texture) {
        // Tiling is applied before offset: with st (2, 2, 0.5, 0), uv.x 0.25 becomes 1.0.
        Vector2 uv{in.uv.x * st.x + st.z, in.uv.y * st.y + st.w};
        float lod = 0.0f;
        // The derivatives take the tiling but not the offset, which is constant across pixels. A
        // texture with one level skips the work and keeps lod 0.
        if (texture->mipmapCount() > 1)
            lod = sampler::LodFromDerivatives(*texture, {in.dUVdx.x * st.x, in.dUVdx.y * st.y},
                                              {in.dUVdy.x * st.x, in.dUVdy.y * st.y});
        c = sampler::Sample(*texture, uv, lod) * c;
    }
    if (vertexColor) c = c * in.color;
    return c;
}

}  // namespace

Color BoundPass::StandardColor(FragmentInput& in) const {
    return StandardShade(texture, textureST, tint, vertexColor, in);
}

BoundPass BoundPass::Bind(const Shader& shader, int passIndex, const Material* material,
                          const MaterialPropertyBlock* block, const PropertySheet* overrides) {
    BoundPass bp;
    // The early return leaves program empty, so valid() is false on the result.
    if (passIndex < 0 || passIndex >= shader.passCount()) {
        Log::Error(Str("Shader '", shader.name(), "' has no pass ", passIndex));
        return bp;
    }
    const ShaderPass& p = shader.pass(passIndex);
    const Shader::PassIds& ids = shader.passIds(passIndex);
    ShaderContext ctx(shader, material, block, overrides, &bp.keepAlive);

    bp.blend = p.blend;
    if (ids.op >= 0 && ctx.Has(ids.op)) {
        // An op outside 0 to 4 becomes Add, whereas a bad factor falls back to the pass's own
        // colour factor, used for alpha too.
        int op = static_cast<int>(ctx.Float(ids.op));
        bp.blend.op = op >= 0 && op <= 4 ? static_cast<BlendOp>(op) : BlendOp::Add;
    }
    if (ids.src >= 0 && ctx.Has(ids.src))
        bp.blend.srcColor = bp.blend.srcAlpha = FactorFromInt(static_cast<int>(ctx.Float(ids.src)), p.blend.srcColor);
    if (ids.dst >= 0 && ctx.Has(ids.dst))
        bp.blend.dstColor = bp.blend.dstAlpha = FactorFromInt(static_cast<int>(ctx.Float(ids.dst)), p.blend.dstColor);
    bp.blend.opProperty.clear();
    bp.blend.srcProperty.clear();
    bp.blend.dstProperty.clear();
    bp.zWrite = p.zWrite;
    bp.zTest = p.zTest;
    bp.cull = p.cull;

    if (p.program) bp.program = p.program(ctx);
    // The standard program is only built when the pass has no factory or its factory returned an
    // empty program.
    if (!bp.program && p.standard) {
        bp.standard = true;
        bp.texture = ids.texture >= 0 ? ctx.GetTexture(ids.texture) : nullptr;
        bp.textureST = ids.textureST >= 0 ? ctx.TextureST(ids.textureST) : Vector4(1, 1, 0, 0);
        bp.tint = ids.color >= 0 ? ctx.GetColor(ids.color) : Color::white();
        bp.vertexColor = p.standard->vertexColor;
        // Also as a plain program, so callers can wrap it (masks, clipping) like any other.
        bp.program = [tex = bp.texture, st = bp.textureST, tint = bp.tint, vc = bp.vertexColor](FragmentInput& in) {
            // The captures are copies because bp is a local. Changing bp.tint after Bind therefore
            // alters StandardColor but not this program.
            return StandardShade(tex, st, tint, vc, in);
        };
    }
    if (!bp.valid()) Log::Error(Str("Shader '", shader.name(), "' pass ", passIndex, " has no program"));
    return bp;
}

}  // namespace engine
