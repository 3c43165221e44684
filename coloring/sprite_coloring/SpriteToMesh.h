// coloring/sprite_coloring/SpriteToMesh.h
#pragma once
#include <memory>
#include "engine/core/Entity.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Sprite.h"

namespace LearnToDraw::SpriteColoring::Scripts {

/// Turns a sprite's own geometry into a mesh, so a brush stamp is one textured draw with exactly
/// the sprite's outline. Both sprite-painting engines use this one converter.
class SpriteToMesh {
public:
    /// Vertices (x, y, 0) in the sprite's local units around its pivot, the sprite's uvs vertex
    /// for vertex, its triangle list. Null (logged) for a null sprite. The caller owns the mesh.
    engine::MeshPtr ConvertToMesh(const engine::SpritePtr& sprite) const;
    /// A new entity named after the sprite, showing ConvertToMesh through an unlit transparent
    /// material whose "_MainTex" is the sprite's texture.
    engine::Entity* ConvertToObject(const engine::SpritePtr& sprite) const;
};

}  // namespace LearnToDraw::SpriteColoring::Scripts

namespace Old::SpriteColoring {
using LearnToDraw::SpriteColoring::Scripts::SpriteToMesh;
}  // namespace Old::SpriteColoring
