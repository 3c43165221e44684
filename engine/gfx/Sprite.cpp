/*
 * Cuts a rectangle out of a texture and builds its mesh: vertices in units around the pivot, UVs,
 * triangles and bounds. Both creators go through Make, which corrects the rectangle, fills the
 * fields and builds a quad; a tight sprite then traces an outline from alpha and swaps the quad
 * for it. The rectangle is measured in the untrimmed picture's space, and _offset says where the
 * texture sits in that space, so texture lookups subtract it.
 */
#include "engine/gfx/Sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Positive when o, a, b turn left, zero when they lie on one line.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Andrew's monotone chain; counter-clockwise, no repeated end point.
std::vector<Vector2> ConvexHull(std::vector<Vector2> p) {
    // The chain needs points ordered by x, then y; sorting also brings duplicates together for
    // unique to remove.
    std::sort(p.begin(), p.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    p.erase(std::unique(p.begin(), p.end(), [](Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }), p.end());
    if (p.size() < 3) return p;
    std::vector<Vector2> h(p.size() * 2);
    size_t k = 0;
    // Lower chain, left to right. A point that makes no left turn is dropped, so points in the
    // middle of a straight edge go too.
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // Upper chain, right to left. Starting t at k + 1 protects the lower chain's last point from
    // being popped.
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    // The upper chain ends on the starting point, which is cut off here. Points all on one line
    // leave just two, so callers check the size.
    h.resize(k - 1);
    return h;
}

}  // namespace

SpritePtr Sprite::Create(TexturePtr texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border,
                         SpriteMeshType meshType) {
    if (!texture) {
        Log::Error("Sprite.Create: texture is null");
        return nullptr;
    }
    // Read before the texture is moved from.
    const Vector2Int space{texture->width(), texture->height()};
    SpritePtr s = Make(std::move(texture), {0, 0}, space, rect, pivot, pixelsPerUnit, border);
    // When no outline is found, the quad built by Make stays.
    if (meshType == SpriteMeshType::Tight && s->ComputeOutlineFromAlpha()) s->UseOutlineAsMesh();
    return s;
}

SpritePtr Sprite::CreateTrimmed(TexturePtr texture, Vector2Int offset, Vector2Int space, Rect rect, Vector2 pivot,
                                float pixelsPerUnit) {
    if (!texture) {
        Log::Error("Sprite.CreateTrimmed: texture is null");
        return nullptr;
    }
    // A space of at least 1 x 1 keeps the clamping ranges in Make from turning inside out.
    return Make(std::move(texture), offset, {std::max(1, space.x), std::max(1, space.y)}, rect, pivot, pixelsPerUnit,
                {});
}

SpritePtr Sprite::Make(TexturePtr texture, Vector2Int offset, Vector2Int space, Rect rect, Vector2 pivot,
                       float pixelsPerUnit, Vector4 border) {
    float tw = static_cast<float>(space.x), th = static_cast<float>(space.y);
    Rect r = rect;
    // Written as a negated "all is well" so that NaN, which fails every comparison, is caught too.
    // The clamps leave at least one pixel each way: x -5 with width 20 on a 16-wide texture
    // becomes 0 to 15.
    if (!(r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.xMax() <= tw && r.yMax() <= th)) {
        float x0 = Mathf::Clamp(std::isfinite(rect.x) ? rect.x : 0.0f, 0.0f, tw - 1);
        float y0 = Mathf::Clamp(std::isfinite(rect.y) ? rect.y : 0.0f, 0.0f, th - 1);
        float x1 = Mathf::Clamp(std::isfinite(rect.xMax()) ? rect.xMax() : tw, x0 + 1, tw);
        float y1 = Mathf::Clamp(std::isfinite(rect.yMax()) ? rect.yMax() : th, y0 + 1, th);
        r = Rect::MinMaxRect(x0, y0, x1, y1);
        Log::Error(Str("Sprite.Create: rect (", rect.x, ", ", rect.y, ", ", rect.width, ", ", rect.height,
                       ") is outside the ", texture->width(), " x ", texture->height(), " texture '", texture->name,
                       "'; clamped"));
    }
    auto s = std::make_shared<Sprite>();
    s->name = texture->name;
    s->_texture = std::move(texture);
    s->_offset = offset;
    s->_space = space;
    s->_rect = r;
    // From a fraction of the rectangle to pixels, using the clamped size.
    s->_pivot = {pivot.x * r.width, pivot.y * r.height};
    s->_ppu = pixelsPerUnit > 0 && std::isfinite(pixelsPerUnit) ? pixelsPerUnit : 100.0f;
    s->_border = {std::clamp(border.x, 0.0f, r.width), std::clamp(border.y, 0.0f, r.height),
                  std::clamp(border.z, 0.0f, r.width), std::clamp(border.w, 0.0f, r.height)};
    // Comes last because the mesh is computed from the texture, offset, rectangle, pivot and
    // pixels per unit set above.
    s->BuildQuad();
    return s;
}

Rect Sprite::textureRect() const {
    const float tw = static_cast<float>(_texture->width()), th = static_cast<float>(_texture->height());
    // The part of the rectangle the texture really holds. With x from 0 to 100, an offset of 10
    // and a texture 60 wide, the result runs from 0 to 60; a rectangle that misses the texture
    // gives an empty one.
    const float x0 = std::clamp(_rect.x - float(_offset.x), 0.0f, tw), y0 = std::clamp(_rect.y - float(_offset.y), 0.0f, th);
    const float x1 = std::clamp(_rect.xMax() - float(_offset.x), x0, tw), y1 = std::clamp(_rect.yMax() - float(_offset.y), y0, th);
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

Vector2 Sprite::pivotNormalized() const { return {_pivot.x / _rect.width, _pivot.y / _rect.height}; }

void Sprite::BuildQuad() {
    BuildFromPixels({{0, 0}, {_rect.width, 0}, {_rect.width, _rect.height}, {0, _rect.height}});
}

// Takes pixels measured from the rectangle's corner. There must be at least one point, as the
// bounds start from the first vertex.
void Sprite::BuildFromPixels(const std::vector<Vector2>& pts) {
    float tw = static_cast<float>(_texture->width()), th = static_cast<float>(_texture->height());
    _vertices.clear();
    _uv.clear();
    _triangles.clear();
    for (Vector2 p : pts) {
        _vertices.push_back((p - _pivot) / _ppu);
        // Where a trimmed texture lacks the area, the UV falls outside 0 to 1: pixel 0 with offset
        // 10 on a 50-wide texture gives -0.2.
        _uv.push_back({(_rect.x + p.x - float(_offset.x)) / tw, (_rect.y + p.y - float(_offset.y)) / th});
    }
    // A fan around point 0, right only for convex shapes: four points give (0, 1, 2) and (0, 2,
    // 3).
    for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i) _triangles.insert(_triangles.end(), {0, i, i + 1});
    Vector2 mn = _vertices[0], mx = _vertices[0];
    for (Vector2 v : _vertices) {
        mn = Vector2::Min(mn, v);
        mx = Vector2::Max(mx, v);
    }
    _bounds.SetMinMax(Vector3(mn.x, mn.y, 0), Vector3(mx.x, mx.y, 0));
}

bool Sprite::ComputeOutlineFromAlpha(uint8_t threshold) {
    int x0 = static_cast<int>(_rect.x), y0 = static_cast<int>(_rect.y);
    int w = static_cast<int>(_rect.width), h = static_cast<int>(_rect.height);
    const Color32* px = std::as_const(*_texture).RawPixels();
    if (!px) return false;  // an indexed texture's alpha lies behind its palette: the quad stays
    const int tw = _texture->width(), th = _texture->height();
    // Texels a trimmed sprite's texture lacks are clear.
    auto alpha = [&](int x, int y) {
        const int u = x0 + x - _offset.x, v = y0 + y - _offset.y;
        return u < 0 || v < 0 || u >= tw || v >= th ? 0 : px[static_cast<size_t>(v) * tw + u].a;
    };
    std::vector<Vector2> corners;
    // Only the outermost texels of a row can touch the hull, so each row adds four corners at
    // most. Texels 3 to 7 of row 2 give x 3 and 8, y 2 and 3; the + 1 takes in the far edge of the
    // texel.
    for (int y = 0; y < h; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < w; ++x)
            if (alpha(x, y) >= threshold) {
                if (first < 0) first = x;
                last = x;
            }
        if (first < 0) continue;
        float fy = static_cast<float>(y);
        corners.insert(corners.end(), {{static_cast<float>(first), fy}, {static_cast<float>(first), fy + 1},
                                       {static_cast<float>(last + 1), fy}, {static_cast<float>(last + 1), fy + 1}});
    }
    // A picture with no texel at the threshold keeps whatever outline it had.
    if (corners.empty()) return false;
    _outline = ConvexHull(std::move(corners));
    address.clear();
    return _outline.size() >= 3;
}

bool Sprite::UseOutlineAsMesh() {
    if (_outline.size() < 3) return false;
    // The outline is already in the rectangle's pixels and convex, as the fan needs.
    BuildFromPixels(_outline);
    address.clear();
    return true;
}

SpritePtr Sprite::Clone(std::string newName) const {
    // The copy shares the texture, but its mesh and outline are its own.
    auto s = std::make_shared<Sprite>(*this);
    s->name = std::move(newName);
    s->address.clear();
    return s;
}

}  // namespace engine
