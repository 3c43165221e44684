// How a fragment's colour combines with the target's: result = src * srcFactor (op) dst * dstFactor,
// for colour and alpha separately, as the graphics pipeline does it. Min and Max ignore the factors.
#pragma once
#include <string>
#include "engine/core/Color.h"

namespace engine {

/// Numbered as the material integers that select them ("_SrcBlend", "_DstBlend") expect.
enum class BlendFactor {
    Zero = 0,
    One = 1,
    DstColor = 2,
    SrcColor = 3,
    OneMinusDstColor = 4,
    SrcAlpha = 5,
    OneMinusSrcColor = 6,
    DstAlpha = 7,
    OneMinusDstAlpha = 8,
    SrcAlphaSaturate = 9,
    OneMinusSrcAlpha = 10,
};

/// Numbered as the material integer "_BlendOp" expects.
enum class BlendOp { Add = 0, Subtract = 1, ReverseSubtract = 2, Min = 3, Max = 4 };

enum class CompareFunction { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class CullMode { Off, Front, Back };

struct BlendState {
    bool enabled = false;
    BlendFactor srcColor = BlendFactor::One, dstColor = BlendFactor::Zero;
    BlendFactor srcAlpha = BlendFactor::One, dstAlpha = BlendFactor::Zero;
    BlendOp op = BlendOp::Add;
    /// When set, a material int of this name picks the op (for example "_BlendOp").
    std::string opProperty;
    /// When set, material ints of these names pick the factors (colour and alpha alike).
    std::string srcProperty, dstProperty;

    /// No blending: the fragment replaces the target.
    static BlendState Off() { return {}; }
    /// Source-over with straight-alpha fragments: colour by source alpha, alpha accumulates coverage.
    static BlendState Alpha();
    /// Fragments that are already premultiplied by their alpha.
    static BlendState Premultiplied();
    /// Adds colour weighted by source alpha.
    static BlendState Additive();
    /// Multiplies the target by the fragment colour.
    static BlendState Multiply();
    BlendState WithOp(BlendOp o) const { BlendState b = *this; b.op = o; return b; }
    BlendState WithOpProperty(std::string name) const { BlendState b = *this; b.opProperty = std::move(name); return b; }

    bool operator==(const BlendState&) const = default;
};

namespace blend {
/// Float blending (float targets keep values outside 0..1).
Color Apply(const BlendState& b, Color src, Color dst);
/// 8-bit blending with exact rounding of the float result, so it matches Apply then Color32().
Color32 Apply8(const BlendState& b, Color32 src, Color32 dst);
bool DepthPasses(CompareFunction f, float fragment, float stored);
}  // namespace blend

}  // namespace engine
