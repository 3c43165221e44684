// A shader pass with every value resolved for one draw: what the rasterizer runs.
#pragma once
#include <memory>
#include <vector>
#include "engine/gfx/Blend.h"
#include "engine/gfx/Fragment.h"
#include "engine/core/Color.h"
#include "engine/gfx/PropertySheet.h"

namespace engine {

class Material;
class MaterialPropertyBlock;
class Shader;

struct BoundPass {
    /// Set for every valid pass, the standard one included. A caller that wraps it must clear
    /// `standard`, or the fast spans (which never call it) would skip the wrapper.
    FragmentProgram program;
    /// The standard program's inputs, for the fast spans.
    bool standard = false;
    const Texture* texture = nullptr;   // null: plain colour
    Vector4 textureST{1, 1, 0, 0};
    Color tint = Color::white();
    bool vertexColor = true;

    /// Optional per-pixel visibility, as a stencil would give it: a target-sized RGBA buffer whose
    /// alpha marks where drawing shows (inside = true) or where it does not (inside = false).
    /// Both the fast spans and fragment programs honour it.
    struct PixelMask {
        const Color32* pixels = nullptr;
        int width = 0;
        bool inside = true;
        bool Shows(int x, int y) const { return (pixels[static_cast<size_t>(y) * width + x].a != 0) == inside; }
    };
    PixelMask mask;

    BlendState blend;                   // factors and op resolved, no property names left
    bool zWrite = false;
    CompareFunction zTest = CompareFunction::LessEqual;
    CullMode cull = CullMode::Off;
    std::vector<std::shared_ptr<Texture>> keepAlive;

    bool valid() const { return static_cast<bool>(program); }
    /// The fragment colour; the standard program is computed inline rather than through program.
    Color Shade(FragmentInput& in) const { return standard ? StandardColor(in) : program(in); }
    Color StandardColor(FragmentInput& in) const;

    /// Resolves pass `pass` of the shader. Call on the main thread.
    static BoundPass Bind(const Shader& shader, int pass, const Material* material,
                          const MaterialPropertyBlock* block = nullptr, const PropertySheet* overrides = nullptr);
};

}  // namespace engine
