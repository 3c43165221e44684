// A rectangle of a texture drawn as a quad (or a tight polygon), placed around its pivot and
// sized by pixels per unit; with 9-slice borders and an optional outline for tight shapes.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "engine/core/Rect.h"
#include "engine/gfx/Texture2D.h"

namespace engine {

enum class SpriteMeshType { FullRect, Tight };

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

class Sprite {
public:
    /// rect in texture pixels (y from the bottom); pivot normalized within the rect; border in
    /// pixels (left, bottom, right, top). A rect reaching outside the texture is logged and clamped;
    /// a null texture is logged and gives null. Tight computes an outline from alpha and uses it.
    static SpritePtr Create(TexturePtr texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100.0f,
                            Vector4 border = {}, SpriteMeshType meshType = SpriteMeshType::FullRect);
    /// A trimmed sprite: rect, pivot, geometry and outline are those of a texel space of `space`
    /// texels, of which `texture` holds only the texels from `offset` on. Its uvs reach into
    /// the texture, so the texels it lacks read as its clamped edge: give it a clear one. For a
    /// picture that is clear but for a small part of its rect, at the cost of that part only.
    static SpritePtr CreateTrimmed(TexturePtr texture, Vector2Int offset, Vector2Int space, Rect rect, Vector2 pivot,
                                   float pixelsPerUnit = 100.0f);

    std::string name;
    /// The catalog address the sprite was loaded from, by which the same sprite can be loaded
    /// again; empty for a sprite made or changed in code (a clone, an outline of its own).
    std::string address;

    const TexturePtr& texture() const { return _texture; }
    /// In the texel space (y from the bottom).
    Rect rect() const { return _rect; }
    /// The part of rect the texture holds, in the texture's pixels.
    Rect textureRect() const;
    /// The texel space rect lies in: the texture's size, or a trimmed sprite's whole space.
    Vector2Int space() const { return _space; }
    /// The texel-space position of the texture's first texel: 0 but for a trimmed sprite.
    Vector2Int textureOffset() const { return _offset; }
    /// Pixels from the rect's bottom-left corner.
    Vector2 pivot() const { return _pivot; }
    Vector2 pivotNormalized() const;
    float pixelsPerUnit() const { return _ppu; }
    Vector4 border() const { return _border; }
    /// Local bounds in units.
    const Bounds& bounds() const { return _bounds; }

    /// The mesh in local units (pivot at the origin), with uvs in the texture and triangle indices.
    const std::vector<Vector2>& vertices() const { return _vertices; }
    const std::vector<Vector2>& uv() const { return _uv; }
    const std::vector<int>& triangles() const { return _triangles; }

    /// A closed polygon in pixels from the rect's bottom-left corner, counter-clockwise; empty
    /// unless set or computed.
    const std::vector<Vector2>& outline() const { return _outline; }
    void SetOutline(std::vector<Vector2> outline) {
        _outline = std::move(outline);
        address.clear();
    }
    /// The convex hull of the pixels whose alpha reaches the threshold; false when none does.
    bool ComputeOutlineFromAlpha(uint8_t threshold = 8);
    /// Replaces the quad by the outline polygon (fan of triangles); false without an outline.
    bool UseOutlineAsMesh();

    /// A copy sharing the texture.
    SpritePtr Clone(std::string newName) const;

private:
    static SpritePtr Make(TexturePtr texture, Vector2Int offset, Vector2Int space, Rect rect, Vector2 pivot,
                          float pixelsPerUnit, Vector4 border);
    void BuildQuad();
    void BuildFromPixels(const std::vector<Vector2>& pixelPoints);

    TexturePtr _texture;
    Vector2Int _offset, _space;
    Rect _rect;
    Vector2 _pivot;
    float _ppu = 100.0f;
    Vector4 _border;
    Bounds _bounds;
    std::vector<Vector2> _vertices, _uv;
    std::vector<int> _triangles;
    std::vector<Vector2> _outline;
};

}  // namespace engine
