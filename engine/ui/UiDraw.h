// One draw of a canvas: a mesh in a graphic's local space with the texture it samples.
#pragma once
#include <memory>
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/UiMesh.h"

namespace engine {

struct UiDraw {
    UiMesh mesh;
    /// Null draws untextured (white).
    std::shared_ptr<Texture> texture;
    /// Null: the graphic's material.
    const Material* material = nullptr;
};

}  // namespace engine
