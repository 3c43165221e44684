/*
 * Blends one pixel at a time, in floats or in 8-bit steps, and evaluates depth comparisons. The
 * BlendState factories fill in factor pairs; Apply and Apply8 look up each channel's factors
 * through Factor and Factor8 and combine the products by the state's op. The two lookups must keep
 * the same rules, or 8-bit and float targets would drift apart. BlendSpans.cpp finishes its
 * general rows with Apply8, so the rounding here has to agree with the vector code there.
 */
#include "engine/gfx/Blend.h"

#include <algorithm>

namespace engine {

BlendState BlendState::Alpha() {
    BlendState b;
    b.enabled = true;
    b.srcColor = BlendFactor::SrcAlpha;
    b.dstColor = BlendFactor::OneMinusSrcAlpha;
    // One, not SrcAlpha, so that coverage adds up: half over half gives 0.5 + 0.5 * 0.5 = 0.75,
    // where SrcAlpha would give only 0.5.
    b.srcAlpha = BlendFactor::One;
    b.dstAlpha = BlendFactor::OneMinusSrcAlpha;
    return b;
}

BlendState BlendState::Premultiplied() {
    BlendState b;
    b.enabled = true;
    b.srcColor = b.srcAlpha = BlendFactor::One;
    b.dstColor = b.dstAlpha = BlendFactor::OneMinusSrcAlpha;
    return b;
}

BlendState BlendState::Additive() {
    BlendState b;
    b.enabled = true;
    b.srcColor = b.srcAlpha = BlendFactor::SrcAlpha;
    b.dstColor = b.dstAlpha = BlendFactor::One;
    return b;
}

BlendState BlendState::Multiply() {
    BlendState b;
    b.enabled = true;
    b.srcColor = b.srcAlpha = BlendFactor::DstColor;
    b.dstColor = b.dstAlpha = BlendFactor::Zero;
    return b;
}

namespace blend {
namespace {

// Factor for one channel; c is the channel index (3 = alpha).
inline float Factor(BlendFactor f, const Color& s, const Color& d, int c) {
    switch (f) {
        case BlendFactor::Zero: return 0.0f;
        case BlendFactor::One: return 1.0f;
        case BlendFactor::DstColor: return d[c];
        case BlendFactor::SrcColor: return s[c];
        case BlendFactor::OneMinusDstColor: return 1.0f - d[c];
        case BlendFactor::SrcAlpha: return s.a;
        case BlendFactor::OneMinusSrcColor: return 1.0f - s[c];
        case BlendFactor::DstAlpha: return d.a;
        case BlendFactor::OneMinusDstAlpha: return 1.0f - d.a;
        // The colour channels share one factor, limited by the room left in the target's alpha;
        // the alpha channel itself uses 1.
        case BlendFactor::SrcAlphaSaturate: return c == 3 ? 1.0f : std::min(s.a, 1.0f - d.a);
        case BlendFactor::OneMinusSrcAlpha: return 1.0f - s.a;
    }
    // Reached only when f holds a number that is no enumerator, for example one cast from an
    // integer.
    return 0.0f;
}

// The same in 0..255 steps: every factor is k / 255 for an integer k.
inline int Factor8(BlendFactor f, const Color32& s, const Color32& d, int c) {
    const uint8_t sv[4] = {s.r, s.g, s.b, s.a}, dv[4] = {d.r, d.g, d.b, d.a};
    switch (f) {
        case BlendFactor::Zero: return 0;
        case BlendFactor::One: return 255;
        case BlendFactor::DstColor: return dv[c];
        case BlendFactor::SrcColor: return sv[c];
        case BlendFactor::OneMinusDstColor: return 255 - dv[c];
        case BlendFactor::SrcAlpha: return s.a;
        case BlendFactor::OneMinusSrcColor: return 255 - sv[c];
        case BlendFactor::DstAlpha: return d.a;
        case BlendFactor::OneMinusDstAlpha: return 255 - d.a;
        case BlendFactor::SrcAlphaSaturate: return c == 3 ? 255 : std::min<int>(s.a, 255 - d.a);
        case BlendFactor::OneMinusSrcAlpha: return 255 - s.a;
    }
    return 0;
}

}  // namespace

Color Apply(const BlendState& b, Color s, Color d) {
    if (!b.enabled) return s;
    Color out;
    for (int c = 0; c < 4; ++c) {
        float sc = s[c], dc = d[c];
        // Min and Max work on each channel by itself, alpha included, so the result can mix
        // channels of both pixels.
        if (b.op == BlendOp::Min) { out[c] = std::min(sc, dc); continue; }
        if (b.op == BlendOp::Max) { out[c] = std::max(sc, dc); continue; }
        float fs = Factor(c < 3 ? b.srcColor : b.srcAlpha, s, d, c);
        float fd = Factor(c < 3 ? b.dstColor : b.dstAlpha, s, d, c);
        float x = sc * fs, y = dc * fd;
        // Subtract takes the target from the source, ReverseSubtract the source from the target.
        // Nothing is clamped here, so the result may be negative or above 1.
        out[c] = b.op == BlendOp::Add ? x + y : (b.op == BlendOp::Subtract ? x - y : y - x);
    }
    return out;
}

Color32 Apply8(const BlendState& b, Color32 s, Color32 d) {
    if (!b.enabled) return s;
    const uint8_t sv[4] = {s.r, s.g, s.b, s.a}, dv[4] = {d.r, d.g, d.b, d.a};
    uint8_t out[4];
    for (int c = 0; c < 4; ++c) {
        if (b.op == BlendOp::Min) { out[c] = std::min(sv[c], dv[c]); continue; }
        if (b.op == BlendOp::Max) { out[c] = std::max(sv[c], dv[c]); continue; }
        int x = sv[c] * Factor8(c < 3 ? b.srcColor : b.srcAlpha, s, d, c);
        int y = dv[c] * Factor8(c < 3 ? b.dstColor : b.dstAlpha, s, d, c);
        int v = b.op == BlendOp::Add ? x + y : (b.op == BlendOp::Subtract ? x - y : y - x);
        // Clamped after the op, not per product: Add can reach 130050 and the subtractions can go
        // below zero, while 65025 is 255 * 255, the product that stands for 1.
        v = std::clamp(v, 0, 65025);
        // Rounds to the nearest step: 127 gives 0 and 128 gives 1. As 255 is odd, no sum lies
        // exactly halfway.
        out[c] = static_cast<uint8_t>((v + 127) / 255);
    }
    return {out[0], out[1], out[2], out[3]};
}

// The comparison is exact, so Equal passes only if the fragment's depth was computed to the very
// same float as the stored one.
bool DepthPasses(CompareFunction f, float z, float stored) {
    switch (f) {
        case CompareFunction::Never: return false;
        case CompareFunction::Less: return z < stored;
        case CompareFunction::Equal: return z == stored;
        case CompareFunction::LessEqual: return z <= stored;
        case CompareFunction::Greater: return z > stored;
        case CompareFunction::NotEqual: return z != stored;
        case CompareFunction::GreaterEqual: return z >= stored;
        case CompareFunction::Always: return true;
    }
    // A value outside the enum passes, as Always does.
    return true;
}

}  // namespace blend
}  // namespace engine
