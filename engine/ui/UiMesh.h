// Triangles a graphic hands to the canvas renderer, in the graphic's local space.
#pragma once
#include <vector>
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

namespace engine {

class UiMesh {
public:
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color32> colors;
    std::vector<int> indices;

    int vertexCount() const { return static_cast<int>(positions.size()); }
    bool empty() const { return indices.empty(); }
    void Clear();
    int AddVertex(Vector2 position, Vector2 uv, Color32 color);
    void AddTriangle(int a, int b, int c);
    /// An axis-aligned quad; nothing for a rect of no area.
    void AddQuad(const Rect& position, const Rect& uv, Color32 color);
    void Append(const UiMesh& other);
    /// Scales every vertex's alpha (a canvas group fading the graphic).
    void MultiplyAlpha(float alpha);
    /// Moves every vertex by offset.
    void Translate(Vector2 offset);
};

}  // namespace engine
