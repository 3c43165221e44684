// The pixels of one painted object: a texel space the size of its sprite texture (width x
// height), of which only `crop` is kept in memory (the opaque bounds of its mask or starting
// picture, a clear texel of margin around it); every texel outside the crop reads clear and
// takes no paint.
//
// Paint is kept already masked: every write multiplies its coverage by the mask's alpha, so the
// layer's texture shows exactly "paint with its alpha times the mask's alpha" through a plain
// textured draw (source-over commutes with that product).
#pragma once
#include <memory>
#include <vector>
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/gfx/Dab.h"
#include "engine/gfx/Texture2D.h"
#include "engine/paint/UndoStates.h"

namespace engine {

class PaintLayer {
public:
    /// Side of the undo tiles in texels.
    static constexpr int TileSize = 64;

    /// A layer over width x height texels starting as `start` (any size: read over the same
    /// texel space, clamped), masked by the alpha of `mask` (null: no mask). Both are read once
    /// here: the layer keeps the mask's alpha over its crop, so neither need outlive it.
    PaintLayer(int width, int height, const Texture2D* start, const Texture2D* mask);

    /// Whether a mask was given (and used).
    bool masked() const { return _masked; }
    int width() const { return _width; }
    int height() const { return _height; }
    RectInt crop() const { return _crop; }
    /// crop-sized; what the renderer shows, through a "_MainTex_ST" onto the crop.
    const TexturePtr& texture() const { return _texture; }
    UndoStates& undo() { return *_undo; }
    /// Records into `u` instead of the layer's own states (u is attached to this layer).
    void ShareUndo(UndoStates& u) {
        u.Attach(*this);
        _undo = &u;
    }

    /// One dab of `shape` (measured as `info`) at a texel-space centre; returns whether
    /// anything changed.
    bool Stamp(const dab::Shape& shape, const dab::ShapeInfo& info, dab::Params p);
    /// Every texel of the crop becomes `c` (masked).
    void Fill(Color32 c);
    /// A linear gradient from a to b between two texel points (masked).
    void Gradient(Vector2 from, Vector2 to, Color32 a, Color32 b);

    /// The whole width x height, clear outside the crop.
    std::vector<Color32> ReadPixels() const;
    void ReadPixels(Color32* out) const;

    /// One texel of the full space (clear outside the crop).
    Color32 At(int x, int y) const;
    /// The mask's alpha over the whole width x height: 0 outside the crop, 255 in it when the
    /// layer has no mask.
    std::vector<uint8_t> ReadMask() const;

    // ---- used by UndoStates ----
    int tilesX() const { return _tilesX; }
    int tileCount() const { return _tilesX * _tilesY; }
    /// Texel-space rect of a tile, clipped to the crop.
    RectInt TileRect(int index) const;
    void CopyOut(RectInt r, uint32_t* out) const;
    void CopyIn(RectInt r, const uint32_t* in);

private:
    void Changed(const dab::Changed& rects);
    dab::Target target();

    int _width, _height;
    RectInt _crop;
    int _tilesX = 0, _tilesY = 0;
    TexturePtr _texture;
    // The mask's alpha over the crop (empty: no mask); what painting multiplies by.
    std::vector<uint8_t> _maskAlpha;
    dab::Coverage _coverage;
    bool _hasCoverage = false;
    bool _masked = false;
    int MaskAt(int x, int y) const {  // crop-relative
        return _hasCoverage ? _maskAlpha[size_t(y) * size_t(_crop.width) + size_t(x)] : 255;
    }
    UndoStates _ownUndo;
    UndoStates* _undo = &_ownUndo;
    // What the last dabs left solid: texels between rMin and rMax of a centre hold a colour
    // (see dab::Params::skipInner); later dabs of that colour and centre skip them.
    struct Solid {
        bool valid = false;
        float cx = 0, cy = 0, rMin = 0, rMax = 0;
        Color32 color;
        uint64_t used = 0;
    } _solid[2];
    uint64_t _uses = 0;
    void ForgetSolid() { _solid[0].valid = _solid[1].valid = false; }
};

}  // namespace engine
