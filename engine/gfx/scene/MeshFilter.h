// Holds the mesh a MeshRenderer on the same entity draws.
#pragma once
#include "engine/core/Component.h"
#include "engine/gfx/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    MeshFilter() = default;

    /// Shared with every filter given the same mesh.
    MeshPtr mesh;
};

}  // namespace engine
