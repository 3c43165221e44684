/*
 * Lays a blurred copy of a picture's bright areas back over it, working on cells of four by four
 * pixels. Apply decides whether new glow is needed, then runs Reduce, Blur and AddBack in that
 * order: averages go into _small, Blur smooths them by way of _tmp and turns them into fixed point
 * in _glow, and AddBack stretches _glow to full size. _sw and _sh, set by Reduce, give the size of
 * these buffers to the later steps. _glow is kept after the call, since a later damaged frame may
 * add it again without the first two steps.
 */
#include "engine/gfx/scene/GlowPostProcess.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/gfx/Rasterizer.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Signature.h"
#include "engine/gfx/SpanSimd.h"
#include "engine/gfx/TileWorkers.h"

namespace engine {
namespace {

constexpr int ReduceBy = 4;  // the reduce pass indexes cells by x >> 2
// Bands of reduced rows shared out to the workers; a few per thread keeps them all busy.
constexpr int Bands = 32;

// Box blurs of half-width r with clamped edges, as running sums. Rows: along each row. Columns:
// row after row, one running sum per column, so the reads stay in order.
void BoxRows(const Color* src, Color* dst, int w, int y0, int y1, int r) {
    const float inv = 1.0f / static_cast<float>(2 * r + 1);
    for (int y = y0; y < y1; ++y) {
        const Color* s = src + static_cast<size_t>(y) * w;
        Color* d = dst + static_cast<size_t>(y) * w;
        // The window of pixel 0 runs from -r to r, and the places left of the edge repeat s[0],
        // hence r + 1 copies. With r = 1 and the row 3 0 0 0 the sum starts at 6, and the output
        // is 2, 1, 0, 0.
        Color sum = s[0] * static_cast<float>(r + 1);
        for (int i = 1; i <= r; ++i) sum = sum + s[std::min(i, w - 1)];
        for (int i = 0; i < w; ++i) {
            d[i] = sum * inv;
            // The value dropped here lies up to r places behind the one just written, so src and
            // dst must be different buffers.
            sum = sum + s[std::min(i + r + 1, w - 1)] - s[std::max(i - r, 0)];
        }
    }
}

void BoxColumns(const Color* src, Color* dst, int w, int h, int x0, int x1, int r) {
    const float inv = 1.0f / static_cast<float>(2 * r + 1);
    std::vector<Color> sums(static_cast<size_t>(x1 - x0), Color::clear());
    auto row = [&](int y) { return src + static_cast<size_t>(std::clamp(y, 0, h - 1)) * w + x0; };
    const int n = x1 - x0;
    for (int i = -r; i <= r; ++i) {
        const Color* s = row(i);
        for (int x = 0; x < n; ++x) sums[static_cast<size_t>(x)] = sums[static_cast<size_t>(x)] + s[x];
    }
    for (int y = 0; y < h; ++y) {
        Color* d = dst + static_cast<size_t>(y) * w + x0;
        const Color* in = row(y + r + 1);
        const Color* out = row(y - r);
        for (int x = 0; x < n; ++x) {
            d[x] = sums[static_cast<size_t>(x)] * inv;
            sums[static_cast<size_t>(x)] = sums[static_cast<size_t>(x)] + in[x] - out[x];
        }
    }
}

// Upsampling weights (of 256) of the cell after, for the four pixels of a cell: a pixel's centre
// lies at (j + 0.5) / 4 - 0.5 cells, so pixels 0 and 1 blend the cell before with this one.
constexpr int Weight[ReduceBy] = {160, 224, 32, 96};
// Pixel 0 has its centre at 0.125 - 0.5 = -0.375 cells, which is 0.625 of the way from cell -1 to
// cell 0, so its weight is 0.625 * 256 = 160. Pixel 3 lies at 0.375, between cells 0 and 1, which
// gives 96.
constexpr int Before[ReduceBy] = {-1, -1, 0, 0};

#if ZORBEL_SSE2
// The four pixels of one cell: cells (before, this, after) of the line start at cells[0]; each
// pixel blends two of them by its weights, and the glow is added with saturation.
inline void AddFour(const uint16_t* cells, Color32* out) {
    const __m128i prev = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(cells));
    const __m128i cur = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(cells + 4));
    const __m128i next = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(cells + 8));
    const __m128i any = _mm_or_si128(_mm_or_si128(prev, cur), next);
    // With all three cells below 256, which is 1.0 in 8.8, no blend of them reaches a whole step,
    // so the pixels stay as they are.
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_srli_epi16(any, 8), _mm_setzero_si128())) == 0xFFFF) return;
    auto w = [](int lo, int hi) { return _mm_set_epi16(short(hi << 8), short(hi << 8), short(hi << 8), short(hi << 8),
                                                        short(lo << 8), short(lo << 8), short(lo << 8), short(lo << 8)); };
    // A weight shifted up by 8 makes the high half of the product value * weight / 256. It fits a
    // 16-bit lane because these weights and their complements lie between 1 and 255.
    static const __m128i w01a = w(256 - Weight[0], 256 - Weight[1]), w01b = w(Weight[0], Weight[1]);
    static const __m128i w23a = w(256 - Weight[2], 256 - Weight[3]), w23b = w(Weight[2], Weight[3]);
    const __m128i pp = _mm_unpacklo_epi64(prev, prev), cc = _mm_unpacklo_epi64(cur, cur), nn = _mm_unpacklo_epi64(next, next);
    const __m128i p01 = _mm_srli_epi16(_mm_add_epi16(_mm_mulhi_epu16(pp, w01a), _mm_mulhi_epu16(cc, w01b)), 8);
    const __m128i p23 = _mm_srli_epi16(_mm_add_epi16(_mm_mulhi_epu16(cc, w23a), _mm_mulhi_epu16(nn, w23b)), 8);
    __m128i* dst = reinterpret_cast<__m128i*>(out);
    // A cell's fourth channel is 0, so alpha keeps its value.
    _mm_storeu_si128(dst, _mm_adds_epu8(_mm_loadu_si128(dst), _mm_packus_epi16(p01, p23)));
}
#endif

// Splits 0 to rows into at most Bands pieces for the workers, or runs it whole on the caller when
// there are no worker threads. Neighbouring bands share a boundary, so no row is skipped or done
// twice: 100 rows begin as 0-3, 3-6, 6-9, ends exclusive. A task may write only to its own part,
// as bands can run at the same time.
void RunBands(int rows, const std::function<void(int, int)>& rowsTask) {
    const int bands = std::min(Bands, std::max(1, rows));
    if (TileWorkers::threads() == 0 || bands == 1) {
        rowsTask(0, rows);
        return;
    }
    TileWorkers::Run(bands, [&](int b) { rowsTask(rows * b / bands, rows * (b + 1) / bands); });
}

RectInt Clip(RectInt a, RectInt b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return x1 > x0 && y1 > y0 ? RectInt{x0, y0, x1 - x0, y1 - y0} : RectInt{x0, y0, 0, 0};
}

}  // namespace

// Feeds in the settings that shape the glow. A new one that alters the result belongs here and in
// the Cache comparison in Apply, or old glow could be reused.
void GlowPostProcess::AppendSignature(Signature& s) const {
    s.Add(enabled());
    s.Add(threshold);
    s.Add(intensity);
    s.Add(radius);
}

// Without damage rects the glow is made anew each time; with them, _glow is taken over if the
// target, area and settings match the cache. Nothing happens for an empty area, an intensity of 0
// or less, or a target without pixels.
void GlowPostProcess::Apply(RenderTexture& rt, RectInt vp) {
    const RectInt area = Clip(vp, {0, 0, rt.width(), rt.height()});
    if (area.width <= 0 || area.height <= 0 || intensity <= 0) return;
    const void* pixels = rt.colorBuffer8() ? static_cast<const void*>(rt.colorBuffer8()) : static_cast<const void*>(rt.colorBufferF());
    if (!pixels) return;
    const std::vector<RectInt>* damage = raster::DamageOf(pixels);
    Cache& c = _cache;
    const bool same = c.valid && c.pixels == pixels && c.viewport == area && c.width == rt.width() &&
                      c.height == rt.height() && c.threshold == threshold && c.intensity == intensity && c.radius == radius;
    if (!damage || !same) {
        // A damaged frame without the last full frame's glow reads a picture that already glows
        // outside its rects; the glow it makes is only added inside them.
        Reduce(rt, area);
        Blur();
        // valid stays false after a damaged frame: glow read from a picture that already glows
        // must not be reused by the next one.
        c = {area, rt.width(), rt.height(), threshold, intensity, radius, pixels, !damage};
    }
    AddBack(rt, area, damage ? *damage : std::vector<RectInt>{area});
    rt.MarkContentsChanged();
}

// Fills _small with one average per cell, counting just the light of pixels above the threshold.
// Cell counts round up, so an area 10 wide gives 3 cells, the last 2 pixels wide. _small is
// cleared first because the float path adds straight into it; _tmp needs only the size, as Blur
// writes it before reading.
void GlowPostProcess::Reduce(const RenderTexture& rt, RectInt a) {
    const int sw = (a.width + ReduceBy - 1) / ReduceBy, sh = (a.height + ReduceBy - 1) / ReduceBy;
    _sw = sw;
    _sh = sh;
    _small.assign(static_cast<size_t>(sw) * sh, Color::clear());
    _tmp.resize(_small.size());
    const int tw = rt.width();
    const Color32* c8 = rt.colorBuffer8();
    const Color* cf = rt.colorBufferF();
    // The knee is the span above the threshold over which a pixel's share grows to full. Its lower
    // bound keeps the divisions finite at a threshold of 1 or more.
    const float knee = std::max(1e-4f, 1.0f - threshold);
    Color* small = _small.value().data();

    if (c8) {
        // Integers: brightness above the threshold scales a pixel by k of 256. Most pixels are
        // below it and cost one comparison.
        const int t8 = std::clamp(static_cast<int>(std::lround(threshold * 255)), 0, 255);
        // At a threshold of 0.8, t8 is 204 and kneeMul is 65536 / 51 = 1285. A pixel whose largest
        // channel is 230 then gets k = 26 * 1285 >> 8 = 130, about half its colour.
        const int kneeMul = static_cast<int>(std::lround(256.0f * 256.0f / (knee * 255.0f)));
#if ZORBEL_SSE2
        const __m128i threshold8 = _mm_set1_epi8(static_cast<char>(t8));
#endif
        RunBands(sh, [&](int sy0, int sy1) {
            std::vector<uint32_t> acc(static_cast<size_t>(sw) * 3);
            for (int sy = sy0; sy < sy1; ++sy) {
                std::fill(acc.begin(), acc.end(), 0u);
                const int y0 = a.y + sy * ReduceBy, y1 = std::min(y0 + ReduceBy, a.y + a.height);
                for (int y = y0; y < y1; ++y) {
                    const Color32* row = c8 + static_cast<size_t>(y) * tw + a.x;
                    for (int x = 0; x < a.width; ++x) {
#if ZORBEL_SSE2
                        // Four pixels below the threshold at once: the common case, the dark sky.
                        if ((x & 3) == 0 && x + 4 <= a.width) {
                            const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
                            // Folding each pixel onto itself, shifted by one and two bytes, leaves
                            // the largest of its first three bytes in the low byte. The saturating
                            // subtraction makes that 0 at or below the threshold, the same test as
                            // m <= t8 below.
                            __m128i m = _mm_max_epu8(px, _mm_srli_epi32(px, 8));
                            m = _mm_max_epu8(m, _mm_srli_epi32(px, 16));
                            m = _mm_and_si128(_mm_subs_epu8(m, threshold8), _mm_set1_epi32(0xFF));
                            if (_mm_movemask_epi8(_mm_cmpeq_epi32(m, _mm_setzero_si128())) == 0xFFFF) {
                                x += 3;
                                continue;
                            }
                        }
#endif
                        const Color32 p = row[x];
                        const int m = std::max(std::max(p.r, p.g), p.b);
                        if (m <= t8) continue;
                        const uint32_t k = static_cast<uint32_t>(std::min(256, ((m - t8) * kneeMul) >> 8));
                        uint32_t* d = &acc[static_cast<size_t>(x >> 2) * 3];
                        d[0] += p.r * k;
                        d[1] += p.g * k;
                        d[2] += p.b * k;
                    }
                }
                const int ch = y1 - y0;
                for (int sx = 0; sx < sw; ++sx) {
                    // Edge cells may hold fewer than 16 pixels; dividing by the real count keeps
                    // them from coming out darker.
                    const int cw = std::min(ReduceBy, a.width - sx * ReduceBy);
                    const float inv = 1.0f / (256.0f * 255.0f * static_cast<float>(cw * ch));
                    const uint32_t* d = &acc[static_cast<size_t>(sx) * 3];
                    small[static_cast<size_t>(sy) * sw + sx] = Color(static_cast<float>(d[0]) * inv, static_cast<float>(d[1]) * inv,
                                                                      static_cast<float>(d[2]) * inv, 0);
                }
            }
        });
        return;
    }
    for (int y = a.y; y < a.y + a.height; ++y) {
        Color* cell = small + static_cast<size_t>((y - a.y) / ReduceBy) * sw;
        for (int x = a.x; x < a.x + a.width; ++x) {
            const Color p = cf[static_cast<size_t>(y) * tw + x];
            const float b = std::max({p.r, p.g, p.b});
            if (b <= threshold) continue;
            const float k = std::min(1.0f, (b - threshold) / knee);
            Color& d = cell[(x - a.x) / ReduceBy];
            d.r += p.r * k;
            d.g += p.g * k;
            d.b += p.b * k;
        }
    }
    for (int sy = 0; sy < sh; ++sy)
        for (int sx = 0; sx < sw; ++sx) {
            const int cw = std::min(ReduceBy, a.width - sx * ReduceBy), ch = std::min(ReduceBy, a.height - sy * ReduceBy);
            small[static_cast<size_t>(sy) * sw + sx] = small[static_cast<size_t>(sy) * sw + sx] / static_cast<float>(cw * ch);
        }
}

void GlowPostProcess::Blur() {
    const int sw = _sw, sh = _sh;
    // radius is divided by the cell size, then halved because two passes each reach r cells: the
    // default 8 gives r = 1, and light spreads 2 cells, or 8 pixels.
    const int r = std::max(1, static_cast<int>(std::lround(radius / ReduceBy / 2)));
    Color* small = _small.value().data();
    Color* tmp = _tmp.value().data();
    for (int pass = 0; pass < 2; ++pass) {
        // Rows go from small to tmp and columns back again, so each pass ends in _small. The
        // columns read rows of tmp written by other bands, so the row step has to be finished
        // first.
        RunBands(sh, [&](int y0, int y1) { BoxRows(small, tmp, sw, y0, y1, r); });
        RunBands(sw, [&](int x0, int x1) { BoxColumns(tmp, small, sw, sh, x0, x1, r); });
    }
    // 8.8 fixed point of the value added, per channel; a cell too dim to add anything is 0.
    _glow.resize(_small.size() * 4);
    // At intensity 1 a cell of 0.1 becomes 6528, or 25.5 steps of an 8-bit channel. The cap at
    // 65535 stops strong glow from wrapping round in 16 bits.
    const float scale = intensity * 255.0f * 256.0f;
    for (size_t i = 0; i < _small.size(); ++i) {
        const Color& g = _small[i];
        uint16_t* d = &_glow[i * 4];
        d[0] = static_cast<uint16_t>(std::min(65535.0f, g.r * scale));
        d[1] = static_cast<uint16_t>(std::min(65535.0f, g.g * scale));
        d[2] = static_cast<uint16_t>(std::min(65535.0f, g.b * scale));
        d[3] = 0;
    }
}

// Blends two rows of cells vertically into line, then neighbouring cells of line horizontally into
// each pixel. The limits must not overlap, since each one adds the glow to its pixels.
void GlowPostProcess::AddBack(RenderTexture& rt, RectInt a, const std::vector<RectInt>& limits) {
    const int sw = _sw, sh = _sh, tw = rt.width();
    Color32* c8 = rt.colorBuffer8();
    Color* cf = rt.colorBufferF();
    const uint16_t* glow = _glow.value().data();
    for (const RectInt& limit : limits) {
        const RectInt r = Clip(limit, a);
        if (r.width <= 0 || r.height <= 0) continue;
        RunBands(r.height, [&](int row0, int row1) {
            std::vector<uint16_t> line(static_cast<size_t>(sw + 2) * 4);  // with a cell of clamp each side
            for (int y = r.y + row0; y < r.y + row1; ++y) {
                // Positions count from the area's corner, not the rect's, so a partial redraw gets
                // the same glow as a full one. Row 5 blends cell rows 0 and 1 with weights 32 and
                // 224.
                const int ly = y - a.y, j = ly % ReduceBy, cy = ly / ReduceBy;
                const int ya = std::clamp(cy + Before[j], 0, sh - 1), yb = std::clamp(cy + Before[j] + 1, 0, sh - 1);
                const uint32_t wb = static_cast<uint32_t>(Weight[j]), wa = 256 - wb;
                const uint16_t* ra = glow + static_cast<size_t>(ya) * sw * 4;
                const uint16_t* rb = glow + static_cast<size_t>(yb) * sw * 4;
                bool any = false;
                int i = 0;
#if ZORBEL_SSE2
                {
                    const __m128i fa = _mm_set1_epi16(static_cast<short>(wa << 8)), fb = _mm_set1_epi16(static_cast<short>(wb << 8));
                    __m128i seen = _mm_setzero_si128();
                    for (; i + 8 <= sw * 4; i += 8) {
                        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ra + i));
                        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rb + i));
                        // wa or wb may be 256, which does not fit a lane: it is the other's 0.
                        const __m128i v = wb == 0 ? va : wa == 0 ? vb : _mm_add_epi16(_mm_mulhi_epu16(va, fa), _mm_mulhi_epu16(vb, fb));
                        _mm_storeu_si128(reinterpret_cast<__m128i*>(&line[static_cast<size_t>(i) + 4]), v);
                        seen = _mm_or_si128(seen, v);
                    }
                    any = _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_srli_epi16(seen, 7), _mm_setzero_si128())) != 0xFFFF;
                }
#endif
                for (; i < sw * 4; ++i) {
                    const uint16_t v = static_cast<uint16_t>((ra[i] * wa + rb[i] * wb) >> 8);
                    line[static_cast<size_t>(i) + 4] = v;
                    any = any || v >= 128;
                }
                if (!any) continue;
                // Repeating the end cells lets border pixels read both neighbours without a range
                // check.
                std::memcpy(&line[0], &line[4], 4 * sizeof(uint16_t));
                std::memcpy(&line[static_cast<size_t>(sw + 1) * 4], &line[static_cast<size_t>(sw) * 4], 4 * sizeof(uint16_t));
                for (int x = r.x; x < r.x + r.width; ++x) {
#if ZORBEL_SSE2
                    // AddFour has to start on a cell boundary: a rect beginning at offset 6 does
                    // pixels 6 and 7 singly, then goes by fours from 8. The clamp cell shifts line
                    // by one, so this index is already the cell before.
                    if (c8 && ((x - a.x) & 3) == 0 && x + 4 <= r.x + r.width) {
                        AddFour(&line[static_cast<size_t>((x - a.x) / ReduceBy) * 4], c8 + static_cast<size_t>(y) * tw + x);
                        x += 3;
                        continue;
                    }
#endif
                    const int lx = x - a.x, j = lx % ReduceBy, cx = lx / ReduceBy + Before[j] + 1;  // +1: the clamp cell
                    const uint16_t* ga = &line[static_cast<size_t>(cx) * 4];
                    const uint16_t* gb = ga + 4;
                    const uint32_t w1 = static_cast<uint32_t>(Weight[j]), w0 = 256 - w1;
                    // 8.8 glow times a weight of 256 has 16 fraction bits; the shift leaves whole
                    // 8-bit steps.
                    const uint32_t gr = (ga[0] * w0 + gb[0] * w1) >> 16, gg = (ga[1] * w0 + gb[1] * w1) >> 16,
                                   gbl = (ga[2] * w0 + gb[2] * w1) >> 16;
                    if ((gr | gg | gbl) == 0) continue;
                    const size_t at = static_cast<size_t>(y) * tw + x;
                    if (c8) {
                        Color32& d = c8[at];
                        d.r = static_cast<uint8_t>(std::min<uint32_t>(255, d.r + gr));
                        d.g = static_cast<uint8_t>(std::min<uint32_t>(255, d.g + gg));
                        d.b = static_cast<uint8_t>(std::min<uint32_t>(255, d.b + gbl));
                    } else {
                        cf[at].r += static_cast<float>(gr) / 255.0f;
                        cf[at].g += static_cast<float>(gg) / 255.0f;
                        cf[at].b += static_cast<float>(gbl) / 255.0f;
                    }
                }
            }
        });
    }
}

}  // namespace engine
