/*
 * Holds a paintable picture but stores just the crop, the box around the mask's opaque texels.
 * Callers work in layer texels, and the methods subtract the crop's origin to reach the texture.
 * Stamp, Fill and Gradient tell _undo which box they will write before they touch it. _solid
 * remembers discs that are known to hold one colour so that repeated dabs can skip them; Stamp
 * keeps it up to date, and the other writers must forget it.
 */
#include "engine/paint/PaintLayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

using dab::Intersect;

bool SameColour(Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Divides by 255 with rounding and no division, for products of two bytes (0 to 65025): 128 * 255
// = 32640 gives 128.
inline int Div255(int v) { return (v + 128 + ((v + 128) >> 8)) >> 8; }

// The opaque bounds of an alpha picture, a clear texel wider on each side where there is room,
// so that a clamped read beyond the kept texels reads clear.
RectInt OpaqueBounds(const Color32* px, int w, int h) {
    // The bounds start inside out, so the first opaque row sets them all; x1 still at -1 means
    // nothing was opaque.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const Color32* row = px + size_t(y) * size_t(w);
        int a = 0;
        while (a < w && row[a].a == 0) ++a;
        if (a == w) continue;
        // This row has an opaque texel, so the scan from the right stops inside it.
        int b = w - 1;
        while (row[b].a == 0) --b;
        x0 = std::min(x0, a), x1 = std::max(x1, b), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    if (x1 < 0) return {0, 0, 0, 0};
    // Opaque columns 3 to 5 in a width of 10 become 2 to 6, which is 5 wide. Column 0 gets no
    // border.
    x0 = std::max(0, x0 - 1), y0 = std::max(0, y0 - 1);
    x1 = std::min(w - 1, x1 + 1), y1 = std::min(h - 1, y1 + 1);
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

PaintLayer::PaintLayer(int width, int height, const Texture2D* start, const Texture2D* mask)
    : _width(std::max(1, width)), _height(std::max(1, height)), _ownUndo(*this) {
    _crop = {0, 0, _width, _height};
    if (mask && (mask->width() != _width || mask->height() != _height)) {
        Log::Warning(Str("PaintLayer: mask of ", mask->width(), " x ", mask->height(), " on a layer of ", _width,
                         " x ", _height, " is not used"));
        mask = nullptr;
    }
    if (mask) {
        const Color32* m = mask->RawPixels();
        _crop = OpaqueBounds(m, _width, _height);
        _maskAlpha.resize(size_t(_crop.width) * size_t(_crop.height));
        for (int y = 0; y < _crop.height; ++y)
            for (int x = 0; x < _crop.width; ++x)
                _maskAlpha[size_t(y) * size_t(_crop.width) + size_t(x)] =
                    m[size_t(_crop.y + y) * size_t(_width) + size_t(_crop.x + x)].a;
        // Points into _maskAlpha's buffer, so that vector must not be resized after this.
        _coverage = {_maskAlpha.data(), _crop.width, _crop};
        _hasCoverage = _crop.width > 0;
        _masked = true;
    }
    // A texture needs a texel: a layer whose mask is all clear keeps one clear texel.
    RectInt kept = _crop.width > 0 ? _crop : RectInt{0, 0, 1, 1};
    _texture = Texture2D::Create(kept.width, kept.height, TextureFormat::RGBA32, false);
    _texture->name = "PaintLayer";
    _texture->wrapMode = TextureWrapMode::Clamp;
    if (start) _texture->filterMode = start->filterMode;
    Color32* dst = _texture->RawPixels();
    if (start && _crop.width > 0) {
        const int sw = start->width(), sh = start->height();
        const Color32* src = start->RawPixels();
        for (int y = 0; y < _crop.height; ++y)
            for (int x = 0; x < _crop.width; ++x) {
                const int tx = _crop.x + x, ty = _crop.y + y;
                // A start picture of another size is read over the same texel space.
                const int sx = sw == _width ? tx : std::min(sw - 1, tx * sw / _width);
                // With a start 50 high on a layer 100 high, ty 99 reads row 99 * 50 / 100 = 49.
                const int sy = sh == _height ? ty : std::min(sh - 1, ty * sh / _height);
                Color32 c = src[size_t(sy) * size_t(sw) + size_t(sx)];
                // The mask scales the alpha and leaves the colour as it is.
                c.a = uint8_t(Div255(c.a * MaskAt(x, y)));
                dst[size_t(y) * size_t(_crop.width) + size_t(x)] = c;
            }
    }
    // With an all-clear mask the texture keeps its one texel but the crop is empty, and the
    // drawing methods return early on that.
    _crop = kept.width > 0 && _crop.width > 0 ? _crop : RectInt{0, 0, 0, 0};
    // Rounded up, so one texel more than a full tile takes a second tile.
    _tilesX = (_crop.width + TileSize - 1) / TileSize;
    _tilesY = (_crop.height + TileSize - 1) / TileSize;
}

dab::Target PaintLayer::target() {
    // Passes an empty rect, since what will be drawn is not known yet; Changed passes the real
    // ones after the dab.
    return {_texture->RawPixelsFor({0, 0, 0, 0}), _texture->width(), {_crop.x, _crop.y, _texture->width(), _texture->height()}};
}

void PaintLayer::Changed(const dab::Changed& rects) {
    // Texel space to the cropped texture's own rects.
    for (RectInt r : rects) _texture->RawPixelsFor({r.x - _crop.x, r.y - _crop.y, r.width, r.height});
}

bool PaintLayer::Stamp(const dab::Shape& shape, const dab::ShapeInfo& info, dab::Params p) {
    // Written as !(radius > 0) so that NaN fails too.
    if (_crop.width <= 0 || !(p.radius > 0) || !std::isfinite(p.radius) || !std::isfinite(p.cx) ||
        !std::isfinite(p.cy))
        return false;
    // The dab's box in the crop, clamped before it becomes integers.
    auto edge = [](float v, int lo, int hi) { return int(std::clamp(v, float(lo), float(hi))); };
    // The far edge is exclusive: centre 10.5 and radius 3 give 7 to 14, which is texels 7 to 13. A
    // dab wholly outside the crop collapses to an empty box.
    const int x0 = edge(std::floor(p.cx - p.radius), _crop.x, _crop.x + _crop.width);
    const int x1 = edge(std::ceil(p.cx + p.radius), _crop.x, _crop.x + _crop.width);
    const int y0 = edge(std::floor(p.cy - p.radius), _crop.y, _crop.y + _crop.height);
    const int y1 = edge(std::ceil(p.cy + p.radius), _crop.y, _crop.y + _crop.height);
    const RectInt box{x0, y0, x1 - x0, y1 - y0};
    if (box.width <= 0 || box.height <= 0) return false;
    if (p.color.a == 0 && p.blend != dab::Blend::Replace) return false;  // changes nothing
    // An opaque, unpatterned Normal dab leaves a disc of one known colour, so no other kind is
    // matched or remembered.
    const bool solidDab = p.blend == dab::Blend::Normal && p.color.a == 255 && !p.pattern;
    // A dab over an earlier one, same centre and colour, leaves the texels that one made solid
    // as they are: only the ring beyond (and any hole a smaller dab of another colour made
    // since) is drawn. Two colours are remembered, as a fill alternates its colour with its
    // gradient stamp's.
    Solid* match = nullptr;
    for (Solid& r : _solid)
        if (r.valid && solidDab && r.cx == p.cx && r.cy == p.cy && SameColour(r.color, p.color)) match = &r;
    if (match) {
        p.skipInner = match->rMin;
        p.skipOuter = match->rMax;
    }
    if (_hasCoverage) p.coverage = &_coverage;
    p.reach = info.reach;
    // Must come before the drawing, while the texels still hold their old values.
    _undo->BeforeWrite(box);
    // Kept between calls to reuse its memory, so it must be cleared first.
    thread_local dab::Changed changed;
    changed.clear();
    dab::Stamp(target(), shape, p, _crop, &changed);
    Changed(changed);
    const float solid = solidDab ? dab::SolidReach(info, p.radius) : 0.0f;
    const float reachOut = p.radius * p.reach + 1.5f;
    for (Solid& r : _solid) {
        if (!r.valid || &r == match || changed.empty()) continue;
        // Another dab at the same centre opens a hole in what is known; elsewhere, nothing is.
        if (r.cx == p.cx && r.cy == p.cy) r.rMin = std::max(r.rMin, reachOut);
        // A disc known from 0 to 20 stays known from 11.5 to 20 after another colour's dab with
        // reachOut 11.5. With reachOut 20 or more nothing is left and the slot is freed.
        if (r.cx != p.cx || r.cy != p.cy || r.rMin >= r.rMax) r.valid = false;
    }
    if (match) {
        // Solid from the centre when this dab's own solid disc covers the hole.
        if (solid >= match->rMin) match->rMin = 0;
        // A smaller repeat does not shrink what is known. For a ring from 11.5 to 20, a solid
        // reach of 15 makes it 0 to 20, while one of 8 leaves it unchanged.
        match->rMax = std::max(solid, match->rMax);
        match->used = ++_uses;
    } else if (solidDab && solid > 0) {
        // Takes an empty slot if there is one, else the one used longest ago.
        Solid& slot = !_solid[0].valid ? _solid[0] : !_solid[1].valid ? _solid[1]
                                       : _solid[0].used < _solid[1].used ? _solid[0] : _solid[1];
        slot = {true, p.cx, p.cy, 0.0f, solid, p.color, ++_uses};
    }
    return !changed.empty();
}

void PaintLayer::Fill(Color32 c) {
    if (_crop.width <= 0) return;
    _undo->BeforeWrite(_crop);
    // The recorded discs no longer match the texels, and a later dab at the same centre would skip
    // places it has to paint.
    ForgetSolid();
    Color32* px = _texture->RawPixelsFor({0, 0, _crop.width, _crop.height});
    for (int y = 0; y < _crop.height; ++y)
        for (int x = 0; x < _crop.width; ++x) {
            Color32 v = c;
            // Replaces the texel instead of blending, with the alpha scaled by the mask.
            v.a = uint8_t(Div255(v.a * MaskAt(x, y)));
            px[size_t(y) * size_t(_crop.width) + size_t(x)] = v;
        }
}

void PaintLayer::Gradient(Vector2 from, Vector2 to, Color32 a, Color32 b) {
    if (_crop.width <= 0) return;
    _undo->BeforeWrite(_crop);
    ForgetSolid();
    // The floor on len2 keeps the division below defined when both points are the same.
    const float dx = to.x - from.x, dy = to.y - from.y, len2 = std::max(1e-6f, dx * dx + dy * dy);
    Color32* px = _texture->RawPixelsFor({0, 0, _crop.width, _crop.height});
    for (int y = 0; y < _crop.height; ++y)
        for (int x = 0; x < _crop.width; ++x) {
            const float tx = float(_crop.x + x) + 0.5f - from.x, ty = float(_crop.y + y) + 0.5f - from.y;
            // The texel centre's place along the line, as 0 to 255. From (0,0) to (10,0), column 2
            // has tx 2.5, so 25 / 100 gives t 64. Texels beyond either end take that end's colour.
            const int t = int(std::clamp((tx * dx + ty * dy) / len2, 0.0f, 1.0f) * 255.0f + 0.5f);
            Color32 s{uint8_t(Div255(a.r * (255 - t) + b.r * t)), uint8_t(Div255(a.g * (255 - t) + b.g * t)),
                      uint8_t(Div255(a.b * (255 - t) + b.b * t)), uint8_t(Div255(a.a * (255 - t) + b.a * t))};
            const int cov = MaskAt(x, y);
            Color32& d = px[size_t(y) * size_t(_crop.width) + size_t(x)];
            // Source-over of the gradient by the mask's coverage.
            const int sa = Div255(s.a * cov);
            // Also keeps den above zero when the texel underneath is clear.
            if (sa == 0) continue;
            // Colours are not premultiplied, so they are weighted by alpha and divided by the
            // combined alpha. With sa 128 over an opaque texel, wd is 32385 and den 65025; colour
            // 200 over 100 gives 150 and the alpha stays 255.
            const int wd = d.a * (255 - sa), den = sa * 255 + wd;
            auto ch = [&](int sc, int dc) { return uint8_t((sc * sa * 255 + dc * wd + den / 2) / den); };
            d = {ch(s.r, d.r), ch(s.g, d.g), ch(s.b, d.b), uint8_t(Div255(den))};
        }
}

// out must have room for width * height texels of the whole layer; those outside the crop come out
// clear.
void PaintLayer::ReadPixels(Color32* out) const {
    std::fill(out, out + size_t(_width) * size_t(_height), Color32{0, 0, 0, 0});
    if (_crop.width <= 0) return;
    const Color32* px = std::as_const(*_texture).RawPixels();
    for (int y = 0; y < _crop.height; ++y)
        std::memcpy(out + size_t(_crop.y + y) * size_t(_width) + size_t(_crop.x), px + size_t(y) * size_t(_crop.width),
                    sizeof(Color32) * size_t(_crop.width));
}

std::vector<Color32> PaintLayer::ReadPixels() const {
    std::vector<Color32> out(size_t(_width) * size_t(_height));
    ReadPixels(out.data());
    return out;
}

Color32 PaintLayer::At(int x, int y) const {
    if (x < _crop.x || y < _crop.y || x >= _crop.x + _crop.width || y >= _crop.y + _crop.height) return {0, 0, 0, 0};
    return std::as_const(*_texture).RawPixels()[size_t(y - _crop.y) * size_t(_crop.width) + size_t(x - _crop.x)];
}

std::vector<uint8_t> PaintLayer::ReadMask() const {
    std::vector<uint8_t> out(size_t(_width) * size_t(_height), 0);
    for (int y = 0; y < _crop.height; ++y)
        for (int x = 0; x < _crop.width; ++x)
            out[size_t(_crop.y + y) * size_t(_width) + size_t(_crop.x + x)] = uint8_t(MaskAt(x, y));
    return out;
}

RectInt PaintLayer::TileRect(int index) const {
    // Tiles count row by row: with 3 across, index 7 is column 1, row 2. The max avoids dividing
    // by zero when the crop is empty, and tiles at the far edges are cut to the crop.
    const int tx = index % std::max(1, _tilesX), ty = index / std::max(1, _tilesX);
    return Intersect({_crop.x + tx * TileSize, _crop.y + ty * TileSize, TileSize, TileSize}, _crop);
}

// r is in layer texels and must lie inside the crop; out receives its rows packed with no gaps.
void PaintLayer::CopyOut(RectInt r, uint32_t* out) const {
    const Color32* px = std::as_const(*_texture).RawPixels();
    for (int y = 0; y < r.height; ++y)
        std::memcpy(out + size_t(y) * size_t(r.width),
                    px + size_t(r.y - _crop.y + y) * size_t(_crop.width) + size_t(r.x - _crop.x),
                    sizeof(Color32) * size_t(r.width));
}

// The reverse of CopyOut, with the same demands on r. Unlike the drawing methods it does not call
// BeforeWrite.
void PaintLayer::CopyIn(RectInt r, const uint32_t* in) {
    ForgetSolid();
    Color32* px = _texture->RawPixelsFor({r.x - _crop.x, r.y - _crop.y, r.width, r.height});
    for (int y = 0; y < r.height; ++y)
        std::memcpy(static_cast<void*>(px + size_t(r.y - _crop.y + y) * size_t(_crop.width) + size_t(r.x - _crop.x)),
                    in + size_t(y) * size_t(r.width), sizeof(Color32) * size_t(r.width));
}

}  // namespace engine
