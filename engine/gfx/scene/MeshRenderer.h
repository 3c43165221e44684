// Draws the MeshFilter's mesh at the transform with each of its materials in turn ("Standard"
// when it has none). Lit materials are lit per vertex from normals averaged over the triangles
// sharing each vertex; front faces wind clockwise as seen from the front.
#pragma once
#include "engine/gfx/scene/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;

    Bounds bounds() const override;
    void Collect(DrawList& out, const CameraView& view) const override;
    void AppendSignature(Signature& s) const override;
};

}  // namespace engine
