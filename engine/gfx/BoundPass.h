// A shader pass with every value resolved for one draw: what the rasterizer runs.
#pragma once
#include <memory>
#include <vector>
#include "engine/gfx/Blend.h"
#include "engine/gfx/Fragment.h"
#include "engine/gfx/PropertySheet.h"

namespace engine {

class Material;
class MaterialPropertyBlock;
class Shader;

struct BoundPass {
    FragmentProgram program;
    /// The standard program's inputs, for the fast spans.
    bool standard = false;
    const Texture* texture = nullptr;   // null: plain colour
    Vector4 textureST{1, 1, 0, 0};
    Color tint = Color::white();
    bool vertexColor = true;

    BlendState blend;                   // factors and op resolved, no property names left
    bool zWrite = false;
    CompareFunction zTest = CompareFunction::LessEqual;
    CullMode cull = CullMode::Off;
    std::vector<std::shared_ptr<Texture>> keepAlive;

    bool valid() const { return static_cast<bool>(program); }

    /// Resolves pass `pass` of the shader. Call on the main thread.
    static BoundPass Bind(const Shader& shader, int pass, const Material* material,
                          const MaterialPropertyBlock* block = nullptr, const PropertySheet* overrides = nullptr);
};

}  // namespace engine
