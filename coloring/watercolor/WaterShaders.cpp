#include "coloring/watercolor/WaterShaders.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>
#include <mutex>
#include <vector>
#include "engine/gfx/Shader.h"
#include "engine/gfx/ShaderContext.h"
#include "engine/gfx/TileWorkers.h"

#if defined(__SSE2__) && !defined(ZORBEL_NO_SIMD)
#include <emmintrin.h>
#include <xmmintrin.h>
#define WATER_SSE2 1
#endif

namespace ColoringGames::WaterShaders {
namespace {

using engine::Color;
using engine::PropertyType;
using engine::RectInt;
using engine::Vector4;

// One step is one frame at 60 frames a second. Water: a full load evaporates in about five
// seconds, sooner at the thin rim of a stroke, and spreads only a few pixels past the brush, so
// edges stay soft but a stroke keeps its shape.
constexpr float Evaporation = 1.0f / 300;
constexpr float WaterSpread = 0.15f;
// Pigment spreads through wet paper, and is carried from wetter to drier paper: it gathers at a
// stroke's rim as the rim dries first.
constexpr float PigmentSpread = 0.3f;
constexpr float RimFlow = 4.5f;
// Settling per step: a little always, more in the paper's hollows and as the water goes.
constexpr float SettleBase = 0.0005f;
constexpr float SettleGrain = 0.008f;
// A full brush of water; the pigment it carries at opacity 1 (in pigment layers) and the share
// of the way there a step of the brush goes; paint no thicker than MaxThickness pigment layers.
constexpr float BrushWater = 1.0f;
constexpr float BrushLoad = 0.5f;
constexpr float BrushPigment = 0.3f;
constexpr float MaxThickness = 2.4f;
constexpr float WaterReach = 1.2f;
// Water below this counts as dry paper: pigment no longer moves there.
constexpr float DampWater = 0.02f;
constexpr float PerDamp = 1 / DampWater;
// Settled pigment shows the paper's grain this strongly (0 none, 1 all).
constexpr float Granulation = 0.7f;

constexpr int GrainSize = 256;  // a power of two: the tile repeats

// Bands of at least this many rows go to the workers.
constexpr int BandRows = 24;

float Hash(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// Value noise of a few sizes: clumps a few pixels across, as the grain of cold-pressed paper.
const std::vector<float>& GrainTile() {
    static const std::vector<float> tile = [] {
        std::vector<float> t(static_cast<size_t>(GrainSize * GrainSize));
        auto noise = [](float x, float y, int cell, int seed) {
            const int cells = GrainSize / cell;
            const float fx = x / float(cell), fy = y / float(cell);
            const int x0 = int(fx), y0 = int(fy);
            const float sx = fx - float(x0), sy = fy - float(y0);
            const float u = sx * sx * (3 - 2 * sx), v = sy * sy * (3 - 2 * sy);
            auto h = [&](int i, int j) { return Hash((i % cells + cells) % cells, (j % cells + cells) % cells, seed); };
            const float a = h(x0, y0) + (h(x0 + 1, y0) - h(x0, y0)) * u;
            const float b = h(x0, y0 + 1) + (h(x0 + 1, y0 + 1) - h(x0, y0 + 1)) * u;
            return a + (b - a) * v;
        };
        float lo = 1e9f, hi = -1e9f;
        for (int y = 0; y < GrainSize; ++y)
            for (int x = 0; x < GrainSize; ++x) {
                const float g = 0.45f * noise(float(x), float(y), 8, 1) + 0.35f * noise(float(x), float(y), 16, 2) +
                                0.2f * noise(float(x), float(y), 4, 3);
                t[size_t(x + y * GrainSize)] = g;
                lo = std::min(lo, g);
                hi = std::max(hi, g);
            }
        for (float& g : t) g = (g - lo) / std::max(hi - lo, 1e-6f);
        return t;
    }();
    return tile;
}

}  // namespace
RectInt Union(RectInt a, RectInt b);
namespace {

// Runs rows y0..y1 of rect in bands across the workers.
template <class F>
void Bands(RectInt rect, const F& rows) {
    const int bands = std::clamp(rect.height / BandRows, 1, 4 * (engine::TileWorkers::threads() + 1));
    if (bands == 1) {
        rows(rect.y, rect.y + rect.height);
        return;
    }
    engine::TileWorkers::Run(bands, [&](int i) {
        const int y0 = rect.y + rect.height * i / bands, y1 = rect.y + rect.height * (i + 1) / bands;
        rows(y0, y1);
    });
}

RectInt Clip(RectInt r, int w, int h) {
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.width, w), y1 = std::min(r.y + r.height, h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// The brush of one paint step, in layer pixels.
struct Brush {
    bool down = false;
    float ax = 0, ay = 0, bx = 0, by = 0;  // the segment it sweeps
    float radius = 1;
    float cosR = 1, sinR = 0;
    float opacity = 1;
    const engine::Texture* texture = nullptr;
};

Brush BrushOf(const engine::Material& m, int w, int h) {
    Brush b;
    const Vector4 at = m.GetVector("_MousePos");
    if (at.x < 0 || at.y < 0) return b;
    Vector4 from = m.GetVector("_MousePrev");
    if (from.x < 0 || from.y < 0) from = at;
    b.down = true;
    b.bx = at.x * float(w);
    b.by = at.y * float(h);
    b.ax = from.x * float(w);
    b.ay = from.y * float(h);
    b.radius = std::max(1.0f, m.GetFloat("_BrushScale") * float(w) * 0.5f);
    const float rot = m.GetFloat("_BrushRotation") * 3.14159265f / 180;
    b.cosR = std::cos(rot);
    b.sinR = std::sin(rot);
    b.opacity = std::clamp(m.GetFloat("_BrushOpacity"), 0.0f, 1.0f);
    auto tex = m.GetTexture("_BrushTex");
    b.texture = tex.get();
    if (tex) tex->PrepareForSampling();
    return b;
}

// How much of the brush covers pixel centre (px, py): the stamp's alpha about the nearest point
// of the swept segment, or a soft disc without a texture; grow widens the stamp.
float Cover(const Brush& b, float px, float py, float grow = 1) {
    const float sx = b.bx - b.ax, sy = b.by - b.ay;
    const float len2 = sx * sx + sy * sy;
    float t = len2 > 0 ? ((px - b.ax) * sx + (py - b.ay) * sy) / len2 : 1.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const float dx = (px - (b.ax + sx * t)) / (b.radius * grow), dy = (py - (b.ay + sy * t)) / (b.radius * grow);
    if (dx * dx + dy * dy >= 1) return 0;
    if (b.texture) {
        const float u = 0.5f + 0.5f * (dx * b.cosR + dy * b.sinR), v = 0.5f + 0.5f * (-dx * b.sinR + dy * b.cosR);
        return b.texture->Sample({u, v}).a;
    }
    const float d = std::sqrt(dx * dx + dy * dy);
    const float e = std::clamp((1 - d) / 0.5f, 0.0f, 1.0f);
    return e * e * (3 - 2 * e);
}

void ResetPass(engine::RenderTexture& dest, RectInt rect) {
    Color* out = dest.colorBufferF();
    const size_t w = size_t(dest.width());
    for (int y = rect.y; y < rect.y + rect.height; ++y)
        std::fill_n(out + size_t(y) * w + size_t(rect.x), size_t(rect.width), Color::clear());
}

// One pixel of a step without the brush, from its neighbours left, right, below and above.
inline Color FlowPixel(const Color& c, const Color& l, const Color& r, const Color& dn, const Color& un, float g) {
    float w = c.r, p = c.g, d = c.b;
    // Dry paper takes water only from a wet neighbour; most of a layer is this.
    if (w <= 0 && p <= 0 && std::max(std::max(l.r, r.r), std::max(dn.r, un.r)) <= DampWater) return c;
    const float mob = std::min(w * PerDamp, 1.0f);
    float dp = 0;
    // Pigment spreads between damp pixels and is carried towards the drier side.
    auto flow = [&](const Color& k) {
        const float both = std::min(mob, std::min(k.r * PerDamp, 1.0f));
        const float slope = (k.r - w) * both * (RimFlow * 0.25f);
        dp += (PigmentSpread * 0.25f) * both * (k.g - p) + std::max(slope, 0.0f) * k.g + std::min(slope, 0.0f) * p;
    };
    flow(l), flow(r), flow(dn), flow(un);
    const float dw = (WaterSpread * 0.25f) * (l.r + r.r + dn.r + un.r - 4 * w);
    w = std::max(w + dw - Evaporation, 0.0f);
    p = std::max(p + dp, 0.0f);
    // Settling; all that is afloat settles as the paper dries.
    const float some = std::min(p * (SettleBase + SettleGrain * (1 - g) * (1 - std::min(w, 1.0f))), p);
    const float settle = w <= 0 ? p : some;
    return Color(w, p - settle, d + settle, 0);
}

#if WATER_SSE2
// FlowPixel for the four pixels x .. x + 3 at once (none on the layer's left or right edge), with
// the same operations in the same order, so both give the same bits.
inline void FlowQuad(const Color* row, const Color* down, const Color* up, Color* o, int x, const float* grainRow) {
    auto load = [](const Color* at, __m128& r, __m128& g, __m128& b, __m128& a) {
        r = _mm_loadu_ps(&at[0].r);
        g = _mm_loadu_ps(&at[1].r);
        b = _mm_loadu_ps(&at[2].r);
        a = _mm_loadu_ps(&at[3].r);
        _MM_TRANSPOSE4_PS(r, g, b, a);
    };
    __m128 W, P, D, A, LW, LP, LD, LA, RW, RP, RD, RA, DW, DP, DD, DA, UW, UP, UD, UA;
    load(row + x, W, P, D, A);
    load(row + x - 1, LW, LP, LD, LA);
    load(row + x + 1, RW, RP, RD, RA);
    load(down + x, DW, DP, DD, DA);
    load(up + x, UW, UP, UD, UA);
    const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1), perDamp = _mm_set1_ps(PerDamp);
    const __m128 dry = _mm_and_ps(_mm_and_ps(_mm_cmple_ps(W, zero), _mm_cmple_ps(P, zero)),
                                  _mm_cmple_ps(_mm_max_ps(_mm_max_ps(LW, RW), _mm_max_ps(DW, UW)), _mm_set1_ps(DampWater)));
    if (_mm_movemask_ps(dry) == 0xF) {
        std::memmove(o + x, row + x, 4 * sizeof(Color));
        return;
    }
    const __m128 mob = _mm_min_ps(_mm_mul_ps(W, perDamp), one);
    const __m128 rim = _mm_set1_ps(RimFlow * 0.25f), spread = _mm_set1_ps(PigmentSpread * 0.25f);
    __m128 dp = zero;
    auto flow = [&](__m128 KW, __m128 KP) {
        const __m128 both = _mm_min_ps(mob, _mm_min_ps(_mm_mul_ps(KW, perDamp), one));
        const __m128 slope = _mm_mul_ps(_mm_mul_ps(_mm_sub_ps(KW, W), both), rim);
        const __m128 t = _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_mul_ps(spread, both), _mm_sub_ps(KP, P)),
                                               _mm_mul_ps(_mm_max_ps(slope, zero), KP)),
                                    _mm_mul_ps(_mm_min_ps(slope, zero), P));
        dp = _mm_add_ps(dp, t);
    };
    flow(LW, LP), flow(RW, RP), flow(DW, DP), flow(UW, UP);
    const __m128 sum = _mm_sub_ps(_mm_add_ps(_mm_add_ps(_mm_add_ps(LW, RW), DW), UW), _mm_mul_ps(_mm_set1_ps(4), W));
    const __m128 dw = _mm_mul_ps(_mm_set1_ps(WaterSpread * 0.25f), sum);
    const __m128 w = _mm_max_ps(_mm_sub_ps(_mm_add_ps(W, dw), _mm_set1_ps(Evaporation)), zero);
    const __m128 p = _mm_max_ps(_mm_add_ps(P, dp), zero);
    const __m128 g = _mm_setr_ps(grainRow[x & (GrainSize - 1)], grainRow[(x + 1) & (GrainSize - 1)],
                                 grainRow[(x + 2) & (GrainSize - 1)], grainRow[(x + 3) & (GrainSize - 1)]);
    const __m128 rate = _mm_add_ps(_mm_set1_ps(SettleBase),
                                   _mm_mul_ps(_mm_mul_ps(_mm_set1_ps(SettleGrain), _mm_sub_ps(one, g)), _mm_sub_ps(one, _mm_min_ps(w, one))));
    const __m128 some = _mm_min_ps(_mm_mul_ps(p, rate), p);
    const __m128 gone = _mm_cmple_ps(w, zero);
    const __m128 settle = _mm_or_ps(_mm_and_ps(gone, p), _mm_andnot_ps(gone, some));
    __m128 ow = w, op = _mm_sub_ps(p, settle), od = _mm_add_ps(D, settle), oa = zero;
    // Dry lanes keep their pixel as it was.
    auto pick = [&](__m128 kept, __m128 made) { return _mm_or_ps(_mm_and_ps(dry, kept), _mm_andnot_ps(dry, made)); };
    ow = pick(W, ow), op = pick(P, op), od = pick(D, od), oa = pick(A, oa);
    _MM_TRANSPOSE4_PS(ow, op, od, oa);
    _mm_storeu_ps(&o[x].r, ow);
    _mm_storeu_ps(&o[x + 1].r, op);
    _mm_storeu_ps(&o[x + 2].r, od);
    _mm_storeu_ps(&o[x + 3].r, oa);
}
#endif

// The brush's water and pigment laid on a pixel after its step.
inline void Deposit(const Brush& brush, Color& o, int x, int y, float g) {
    const float fw = Cover(brush, float(x) + 0.5f, float(y) + 0.5f, WaterReach);
    if (fw <= 0) return;
    // A flat pool of water with a short slope at its rim, a little wider than the pigment: the
    // rim stays where the brush left it while the pool dries, and the pigment runs out into it,
    // soft at first and pooling at the rim. The paper's tooth catches the brush unevenly.
    o.r = std::max(o.r, BrushWater * std::min(3 * fw * (0.8f + 0.4f * g), 1.0f));
    const float f = Cover(brush, float(x) + 0.5f, float(y) + 0.5f) * (0.8f + 0.4f * g);
    // The brush's load sets how much pigment the water carries: held longer, it only gets there.
    const float load = BrushLoad * brush.opacity * std::min(3 * f, 1.0f);
    if (o.g < load) o.g += (load - o.g) * BrushPigment;
    if (o.g + o.b > MaxThickness) o.g = std::max(0.0f, MaxThickness - o.b);
}

// One step of the wet layer; the rect of the water left.
RectInt FlowPass(const engine::Material& m, const engine::RenderTexture& source, engine::RenderTexture& dest, RectInt rect) {
    const int W = source.width(), H = source.height();
    const Color* in = source.colorBufferF();
    Color* out = dest.colorBufferF();
    const Brush brush = BrushOf(m, W, H);
    const RectInt reach = BrushRect(m, W, H);  // the pixels the brush can touch
    const std::vector<float>& grain = GrainTile();
    std::array<RectInt, 256> water{};  // one per band; a band writes only its own
    const int bands = std::clamp(rect.height / BandRows, 1, 4 * (engine::TileWorkers::threads() + 1));
    auto rows = [&](int band) {
        const int y0 = rect.y + rect.height * band / bands, y1 = rect.y + rect.height * (band + 1) / bands;
        int wx0 = rect.x + rect.width, wx1 = -1, wy0 = y1, wy1 = -1;
        for (int y = y0; y < y1; ++y) {
            const Color* row = in + size_t(y) * size_t(W);
            const Color* up = in + size_t(std::min(y + 1, H - 1)) * size_t(W);
            const Color* down = in + size_t(std::max(y - 1, 0)) * size_t(W);
            Color* o = out + size_t(y) * size_t(W);
            const float* grainRow = grain.data() + size_t(y & (GrainSize - 1)) * GrainSize;
            const int x1 = rect.x + rect.width;
            int x = rect.x;
            if (x == 0) {
                o[0] = FlowPixel(row[0], row[0], row[std::min(1, W - 1)], down[0], up[0], grainRow[0]);
                ++x;
            }
#if WATER_SSE2
            for (; x + 4 <= x1 && x + 4 < W; x += 4) FlowQuad(row, down, up, o, x, grainRow);
#endif
            for (; x < x1; ++x)
                o[x] = FlowPixel(row[x], row[x - 1], row[std::min(x + 1, W - 1)], down[x], up[x], grainRow[x & (GrainSize - 1)]);
            if (brush.down && y >= reach.y && y < reach.y + reach.height) {
                const int bx0 = std::max(reach.x, rect.x), bx1 = std::min(reach.x + reach.width, x1);
                for (int bx = bx0; bx < bx1; ++bx) Deposit(brush, o[bx], bx, y, grainRow[bx & (GrainSize - 1)]);
            }
            bool rowWet = false;
            for (int bx = rect.x; bx < x1; ++bx) {
                const bool wet = o[bx].r > 0;
                rowWet |= wet;
                wx0 = wet ? std::min(wx0, bx) : wx0;
                wx1 = wet ? std::max(wx1, bx) : wx1;
            }
            if (rowWet) wy0 = std::min(wy0, y), wy1 = std::max(wy1, y);
        }
        water[size_t(band)] = wx1 < 0 ? RectInt{} : RectInt{wx0, wy0, wx1 - wx0 + 1, wy1 - wy0 + 1};
    };
    if (bands == 1)
        rows(0);
    else
        engine::TileWorkers::Run(bands, rows);
    RectInt all;
    for (int i = 0; i < bands; ++i) all = Union(all, water[size_t(i)]);
    return all;
}

void ColorizePass(const engine::RenderTexture& source, engine::RenderTexture& dest, RectInt rect) {
    const int W = source.width();
    const Color* in = source.colorBufferF();
    Color* out = dest.colorBufferF();
    const std::vector<float>& grain = GrainTile();
    Bands(rect, [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            const Color* row = in + size_t(y) * size_t(W);
            Color* o = out + size_t(y) * size_t(W);
            const float* grainRow = grain.data() + size_t(y & (GrainSize - 1)) * GrainSize;
            for (int x = rect.x; x < rect.x + rect.width; ++x) {
                const Color c = row[x];
                const float g = grainRow[x & (GrainSize - 1)];
                // Settled pigment lies thicker in the hollows of the paper.
                const float t = c.g + c.b * (1 - Granulation + 2 * Granulation * (1 - g));
                o[x] = Color(t, c.r, 0, t > 0 ? 1.0f : 0.0f);
            }
        }
    });
}

// The pigment's layer as reflectance and transmittance at thicknesses 0..LutMax of its own,
// from its R and T at thickness 1: the model's a and b come back from R and T, and S x from R.
constexpr int LutSize = 512;
constexpr float LutMax = MaxThickness * 1.6f;  // granulation thickens settled paint

struct Lut {
    Vector4 R, T;
    alignas(16) std::array<float, LutSize * 8> v{};  // per entry: R r g b 0, T squared r g b 0
};

void FillLut(Lut& lut) {
    const float R[3] = {lut.R.x, lut.R.y, lut.R.z}, T[3] = {lut.T.x, lut.T.y, lut.T.z};
    for (int c = 0; c < 3; ++c) {
        const double r = std::clamp(double(R[c]), 1e-6, 0.999999), t = std::clamp(double(T[c]), 0.0, 1.0 - r);
        const double a = std::max((1 + r * r - t * t) / (2 * r), 1.0 + 1e-9);
        const double b = std::sqrt(a * a - 1);
        const double q = 1 / r - a;  // b coth(u)
        const double u = q > b ? 0.5 * std::log((q + b) / (q - b)) : 20.0;
        for (int i = 0; i < LutSize; ++i) {
            const double k = double(LutMax) * i / (LutSize - 1);
            const double sh = std::sinh(u * k), ch = std::cosh(u * k);
            const double d = a * sh + b * ch;
            lut.v[size_t(i * 8 + c)] = float(sh / d);
            lut.v[size_t(i * 8 + 4 + c)] = float((b / d) * (b / d));  // T squared, as the layering uses it
        }
    }
}

const Lut& LutFor(Vector4 R, Vector4 T) {
    // Main thread only; one pigment is active at a time, so one table serves.
    static Lut lut;
    static bool filled = false;
    if (!filled || !(lut.R == R) || !(lut.T == T)) {
        lut.R = R;
        lut.T = T;
        FillLut(lut);
        filled = true;
    }
    return lut;
}

void BlendPass(const engine::Material& m, engine::RenderTexture& dest, RectInt rect) {
    auto colorTex = std::dynamic_pointer_cast<engine::RenderTexture>(m.GetTexture("_ColorBuffer"));
    auto dryTex = std::dynamic_pointer_cast<engine::RenderTexture>(m.GetTexture("_DryBuffer"));
    if (!colorTex || !dryTex || !colorTex->isFloat() || !dryTex->isFloat() || colorTex->width() != dest.width() ||
        dryTex->width() != dest.width() || colorTex->height() != dest.height() || dryTex->height() != dest.height())
        return;
    const Color* colour = std::as_const(*colorTex).colorBufferF();
    const Color* dry = std::as_const(*dryTex).colorBufferF();
    if (!colour || !dry) return;
    Color* out = dest.colorBufferF();
    const Lut& lut = LutFor(m.GetVector("_R"), m.GetVector("_T"));
    const int W = dest.width();
    constexpr float Scale = float(LutSize - 1) / LutMax;
    Bands(rect, [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            const size_t row = size_t(y) * size_t(W);
            for (int x = rect.x; x < rect.x + rect.width; ++x) {
                const Color c = colour[row + size_t(x)];
                const Color s = dry[row + size_t(x)];
                if (c.a <= 0) {
                    out[row + size_t(x)] = s;
                    continue;
                }
                // The nearest of 512 thicknesses: a step of a hundredth of a layer shows no banding.
                const int i = std::min(int(c.r * Scale + 0.5f), LutSize - 1);
                const float* e = lut.v.data() + size_t(i) * 8;
#if WATER_SSE2
                const __m128 one = _mm_set1_ps(1);
                const __m128 dryPx = _mm_loadu_ps(&s.r);
                const __m128 sub = _mm_add_ps(one, _mm_mul_ps(_mm_sub_ps(dryPx, one), _mm_set1_ps(s.a)));
                const __m128 R1 = _mm_load_ps(e), T2 = _mm_load_ps(e + 4);
                __m128 o = _mm_add_ps(R1, _mm_div_ps(_mm_mul_ps(T2, sub), _mm_sub_ps(one, _mm_mul_ps(R1, sub))));
                alignas(16) float v[4];
                _mm_store_ps(v, o);
                out[row + size_t(x)] = Color(v[0], v[1], v[2], 1);
#else
                float o[3];
                const float sub[3] = {1 + (s.r - 1) * s.a, 1 + (s.g - 1) * s.a, 1 + (s.b - 1) * s.a};
                for (int ch = 0; ch < 3; ++ch) o[ch] = e[ch] + e[4 + ch] * sub[ch] / (1 - e[ch] * sub[ch]);
                out[row + size_t(x)] = Color(o[0], o[1], o[2], 1);
#endif
            }
        }
    });
}

engine::ShaderProperty Tex(const char* name, const char* def = "clear") { return {name, PropertyType::Texture, {}, def}; }
engine::ShaderProperty Num(const char* name, float v) { return {name, PropertyType::Float, {v, 0, 0, 0}, ""}; }
engine::ShaderProperty Vec(const char* name, Vector4 v) { return {name, PropertyType::Vector, v, ""}; }

engine::ShaderDef PassesOnly(std::vector<engine::ShaderProperty> props, int passes) {
    engine::ShaderDef def;
    def.properties = std::move(props);
    for (int i = 0; i < passes; ++i) {
        engine::ShaderPass p;
        p.standard = engine::StandardProgram{};
        def.passes.push_back(std::move(p));
    }
    return def;
}

engine::ShaderDef SpriteShader() {
    engine::ShaderDef def;
    def.properties = {Tex("_MainTex", "white"), Tex("_OverlayTex"), Num("_BaseOpacity", 1), Num("_OverlayOpacity", 1),
                      Num("_BorderOpacity", 0)};
    def.renderQueue = 3000;
    engine::ShaderPass pass;
    pass.blend = engine::BlendState::Alpha();
    pass.program = [](const engine::ShaderContext& ctx) -> engine::FragmentProgram {
        const engine::Texture* line = ctx.GetTexture("_MainTex");
        const engine::Texture* paint = ctx.GetTexture("_OverlayTex");
        const float base = ctx.Float("_BaseOpacity"), overlay = ctx.Float("_OverlayOpacity");
        return [line, paint, base, overlay](engine::FragmentInput& in) {
            Color l = in.Sample(line);
            const Color p = in.Sample(paint);
            const float a = std::clamp(p.a * overlay, 0.0f, 1.0f);
            // Paper and lines under the paint: the lines stay dark, the paper takes the colour.
            const float lr = 1 + (l.r - 1) * base, lg = 1 + (l.g - 1) * base, lb = 1 + (l.b - 1) * base;
            return Color(lr * (1 + (std::clamp(p.r, 0.0f, 1.0f) - 1) * a), lg * (1 + (std::clamp(p.g, 0.0f, 1.0f) - 1) * a),
                         lb * (1 + (std::clamp(p.b, 0.0f, 1.0f) - 1) * a), l.a * in.color.a);
        };
    };
    def.passes.push_back(std::move(pass));
    return def;
}

}  // namespace

void Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::Shader::Register(Paint, PassesOnly({Tex("_MainTex"), Tex("_BrushTex", "white"), Num("_BrushOpacity", 1),
                                                    Num("_BrushScale", 0.05f), Num("_BrushRotation", 0),
                                                    Vec("_MousePos", {-1, -1, -1, -1}), Vec("_MousePrev", {-1, -1, -1, -1})},
                                                   2));
        engine::Shader::Register(Colorize, PassesOnly({Tex("_MainTex")}, 1));
        engine::Shader::Register(Blend, PassesOnly({Tex("_MainTex"), Tex("_ColorBuffer"), Tex("_DryBuffer"),
                                                    Vec("_R", {0, 0, 0, 0}), Vec("_T", {1, 1, 1, 0})},
                                                   1));
        engine::Shader::Register(Sprite, SpriteShader());
    });
}

engine::MaterialPtr NewMaterial(const char* shader) {
    Register();
    auto m = std::make_shared<engine::Material>(shader);
    m->name = shader;
    return m;
}

bool Blit(const engine::Material& material, int pass, const engine::RenderTexture& source, engine::RenderTexture& dest,
          RectInt rect, RectInt* water) {
    if (water) *water = {};
    const engine::Shader* shader = material.shader();
    if (!shader || !dest.EnsureCreated() || !dest.isFloat()) return false;
    rect = Clip(rect, dest.width(), dest.height());
    if (IsEmpty(rect)) return false;
    const std::string& name = shader->name();
    const bool sourceOk = source.IsCreated() && source.isFloat() && source.width() == dest.width() &&
                          source.height() == dest.height();
    if (name == Paint && pass == 0) {
        ResetPass(dest, rect);
    } else if (name == Paint && pass == 1 && sourceOk) {
        const RectInt left = FlowPass(material, source, dest, rect);
        if (water) *water = left;
        dest.MarkContentsChanged();
        return !IsEmpty(left);
    } else if (name == Colorize && pass == 0 && sourceOk) {
        ColorizePass(source, dest, rect);
    } else if (name == Blend) {
        BlendPass(material, dest, rect);
    } else {
        return false;
    }
    dest.MarkContentsChanged();
    return false;
}

RectInt BrushRect(const engine::Material& paint, int width, int height) {
    const Brush b = BrushOf(paint, width, height);
    if (!b.down) return {};
    const float r = b.radius * WaterReach + 1;
    const int x0 = int(std::floor(std::min(b.ax, b.bx) - r)), y0 = int(std::floor(std::min(b.ay, b.by) - r));
    const int x1 = int(std::ceil(std::max(b.ax, b.bx) + r)), y1 = int(std::ceil(std::max(b.ay, b.by) + r));
    return Clip({x0, y0, x1 - x0, y1 - y0}, width, height);
}

RectInt Grow(RectInt r, int n, int width, int height) {
    if (IsEmpty(r)) return {};
    return Clip({r.x - n, r.y - n, r.width + 2 * n, r.height + 2 * n}, width, height);
}

RectInt Union(RectInt a, RectInt b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

float Grain(int x, int y) { return GrainTile()[size_t((x & (GrainSize - 1)) + (y & (GrainSize - 1)) * GrainSize)]; }

}  // namespace ColoringGames::WaterShaders
