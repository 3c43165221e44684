/*
 * Copies a sprite's flat geometry into a new mesh and, on request, wraps that mesh in an entity
 * that can be shown. The mesh is built afresh on each call, while the entity's material refers to
 * the sprite's own texture.
 */
#include "coloring/sprite_coloring/SpriteToMesh.h"

#include "engine/core/Log.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/scene/MeshFilter.h"
#include "engine/gfx/scene/MeshRenderer.h"

namespace LearnToDraw::SpriteColoring::Scripts {

engine::MeshPtr SpriteToMesh::ConvertToMesh(const engine::SpritePtr& sprite) const {
    if (!sprite) {
        engine::Log::Error("SpriteToMesh: no sprite to convert");
        return nullptr;
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = sprite->name;
    std::vector<engine::Vector3> vertices;
    vertices.reserve(sprite->vertices().size());
    // The order must stay the sprite's own, because its uvs and triangle indices are taken over
    // unchanged and refer to vertices by position.
    for (engine::Vector2 v : sprite->vertices()) vertices.push_back({v.x, v.y, 0});
    mesh->SetVertices(std::move(vertices));
    mesh->SetUVs(sprite->uv());
    mesh->SetTriangles(sprite->triangles());
    mesh->RecalculateBounds();
    return mesh;
}

engine::Entity* SpriteToMesh::ConvertToObject(const engine::SpritePtr& sprite) const {
    engine::MeshPtr mesh = ConvertToMesh(sprite);
    // Stops before an entity is created or the null sprite's name is read; ConvertToMesh has
    // already logged it.
    if (!mesh) return nullptr;
    engine::Entity* e = engine::Entity::Create(sprite->name);
    e->AddComponent<engine::MeshFilter>()->mesh = mesh;
    auto material = std::make_shared<engine::Material>("Unlit/Transparent");
    material->SetMainTexture(sprite->texture());
    e->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return e;
}

}  // namespace LearnToDraw::SpriteColoring::Scripts
