#include "engine/gfx/Rasterizer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Reset.h"
#include "engine/gfx/FastSpans.h"
#include "engine/gfx/RasterSetup.h"
#include "engine/gfx/Sampler.h"
#include "engine/gfx/ScaledArt.h"
#include "engine/gfx/TileWorkers.h"

namespace engine::raster {
namespace {

std::atomic<bool> g_fast{true};
Counters g_counters;
const ResetEntry reset{"gfx.raster", ResetPhase::Services, [] {
    g_fast = true;
    g_counters = {};
}};

// Below this many covered pixels a draw stays on the calling thread: waking workers costs more.
// Per-pixel programs cost some twenty times what the fast spans do, so they split sooner.
constexpr double BandMinPixels = 160'000;
constexpr double BandMinPixelsPerPixelPath = 8'000;
constexpr int BandMinRows = 32;
constexpr double BandPixels = 80'000;

bool RowSpan(const Tri& t, int y, int& xs, int& xe) {
    int64_t py = static_cast<int64_t>(y) * 256 + 128;
    int lo = t.xMin, hi = t.xMax + 1;  // [lo, hi)
    for (int e = 0; e < 3; ++e) {
        int64_t a = t.A[e];
        int64_t c = t.B[e] * py + t.C[e];
        auto inside = [a, c](int x) { return a * (static_cast<int64_t>(x) * 256 + 128) + c >= 0; };
        if (a == 0) {
            if (c < 0) return false;
            continue;
        }
        // A first guess in floating point, then exact integer steps to the true boundary.
        double edge = -static_cast<double>(c) * t.invA[e] - 0.5;
        if (a > 0) {
            double g = std::ceil(edge);
            int x = g < lo ? lo : (g > hi ? hi : static_cast<int>(g));
            while (x < hi && !inside(x)) ++x;
            while (x > lo && inside(x - 1)) --x;
            lo = x;
        } else {
            double g = std::floor(edge) + 1;
            int x = g < lo ? lo : (g > hi ? hi : static_cast<int>(g));
            while (x > lo && !inside(x - 1)) --x;
            while (x < hi && inside(x)) ++x;
            hi = x;
        }
        if (lo >= hi) return false;
    }
    xs = lo;
    xe = hi;
    return true;
}

inline uint8_t ToByte(float v) {
    v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<uint8_t>(v * 255.0f + 0.5f);  // the same as lround for 0..255
}
inline Color32 ToColor32(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
inline Color ToColor(Color32 c) {
    constexpr float k = 1.0f / 255.0f;
    return {c.r * k, c.g * k, c.b * k, c.a * k};
}

// Float blending with the common states written out; anything else goes through blend::Apply.
inline Color Blend(spans::BlendKind kind, const BlendState& b, const Color& s, const Color& d) {
    switch (kind) {
        case spans::BlendKind::Replace: return s;
        case spans::BlendKind::Over: {
            float ia = 1.0f - s.a;
            return {s.r * s.a + d.r * ia, s.g * s.a + d.g * ia, s.b * s.a + d.b * ia, s.a + d.a * ia};
        }
        case spans::BlendKind::OverStraight: {
            float ia = 1.0f - s.a;
            return {s.r * s.a + d.r * ia, s.g * s.a + d.g * ia, s.b * s.a + d.b * ia, s.a * s.a + d.a * ia};
        }
        case spans::BlendKind::Premultiplied: {
            float ia = 1.0f - s.a;
            return {s.r + d.r * ia, s.g + d.g * ia, s.b + d.b * ia, s.a + d.a * ia};
        }
        case spans::BlendKind::AddAlpha:
            return {d.r + s.r * s.a, d.g + s.g * s.a, d.b + s.b * s.a, d.a + s.a * s.a};
        case spans::BlendKind::AddOne: return {d.r + s.r, d.g + s.g, d.b + s.b, d.a + s.a};
        case spans::BlendKind::General: break;
    }
    return blend::Apply(b, s, d);
}

void ShadeGeneric(const DrawJob& job, const Tri& t, int y, int xs, int xe) {
    const RasterTarget& rt = *job.target;
    const BoundPass& pass = *job.pass;
    const float py = static_cast<float>(y) + 0.5f - t.oy;
    const size_t row = static_cast<size_t>(y) * rt.width;
    // The planes on this row as value = base + dx * px, copied to locals: stores into the target
    // would otherwise force every coefficient to be reloaded per pixel.
    enum { W, U, V, R, G, B, A, X, Y, Z, D, N };
    const Plane* planes[N] = {&t.invW, &t.uw, &t.vw, &t.cr, &t.cg, &t.cb, &t.ca, &t.wx, &t.wy, &t.wz, &t.z};
    float base[N], step[N];
    for (int k = 0; k < N; ++k) {
        base[k] = planes[k]->a0 + planes[k]->dy * py;
        step[k] = planes[k]->dx;
    }
    const float dWdy = t.invW.dy, dUdy = t.uw.dy, dVdy = t.vw.dy;
    const bool affine = t.affine, depthTest = job.depthTest, depthWrite = job.depthWrite;
    const float affineW = 1.0f / t.invW.a0;
    const BoundPass::PixelMask mask = pass.mask;
    FragmentInput in;
    for (int x = xs; x < xe; ++x) {
        const float px = static_cast<float>(x) + 0.5f - t.ox;
        if (mask.pixels && !mask.Shows(x, y)) continue;
        float z = base[D] + step[D] * px;
        size_t idx = row + static_cast<size_t>(x);
        if (depthTest && !blend::DepthPasses(pass.zTest, z, rt.depth[idx])) continue;
        float Wv = base[W] + step[W] * px;
        float w = affine ? affineW : 1.0f / Wv;
        float u = (base[U] + step[U] * px) * w, v = (base[V] + step[V] * px) * w;
        in.uv = {u, v};
        in.dUVdx = {(step[U] - u * step[W]) * w, (step[V] - v * step[W]) * w};
        in.dUVdy = {(dUdy - u * dWdy) * w, (dVdy - v * dWdy) * w};
        in.color = {(base[R] + step[R] * px) * w, (base[G] + step[G] * px) * w, (base[B] + step[B] * px) * w,
                    (base[A] + step[A] * px) * w};
        in.worldPosition = {(base[X] + step[X] * px) * w, (base[Y] + step[Y] * px) * w, (base[Z] + step[Z] * px) * w};
        in.position = {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, z, Wv};
        in.discarded = false;
        Color c = pass.Shade(in);
        if (in.discarded) continue;
        if (rt.color8)
            rt.color8[idx] = ToColor32(Blend(job.kind, pass.blend, c, ToColor(rt.color8[idx])));
        else
            rt.colorF[idx] = Blend(job.kind, pass.blend, c, rt.colorF[idx]);
        if (depthWrite) rt.depth[idx] = z;
    }
}

constexpr int Chunk = 256;

// Pixels [xs, xe) of row y. origin: where the row's walk starts when nothing cuts it (a damage
// rect may): texel walks step in fixed point from there, so a cut row gets the same bytes.
void ShadeFast(const DrawJob& job, const Tri& t, int y, int xs, int xe, int origin) {
    const RasterTarget& rt = *job.target;
    const FastSetup& f = t.fast;
    Color32* dst = rt.color8 + static_cast<size_t>(y) * rt.width;
    // Left uninitialised: every pixel is fetched before it is read, and clearing the buffer for each
    // row segment cost more than some of the fetches.
    alignas(32) unsigned char bufBytes[Chunk * sizeof(Color32)];
    Color32* buf = reinterpret_cast<Color32*>(bufBytes);
    thread_local std::vector<Color32> lerped;

    // Clear texels leave the target as it is (see FastSetup::runs): the span keeps to the texels
    // that show, and nothing is fetched or blended for the rest.
    if (f.runs && f.fetch == Fetch::Copy) {
        const size_t row = static_cast<size_t>(y + f.copyDy);
        xs = std::max(xs, f.runs->first[row] - f.copyDx);
        xe = std::min(xe, f.runs->last[row] - f.copyDx + 1);
        if (xs >= xe) return;
    }
    // For separable bilinear: blend the two source rows once for the whole span.
    const Color32* srcRow = nullptr;
    const Color32 *direct0 = nullptr, *direct1 = nullptr;
    int rowBase = 0;
    int fy = 0;
    if (f.fetch == Fetch::Separable) {
        int64_t t8 = f.RowT8(y);
        int iy0, iy1;
        if (f.bilinear) {
            iy0 = sampler::WrapIndex(static_cast<int>(t8 >> 8), f.level.height, f.wrap);
            iy1 = sampler::WrapIndex(static_cast<int>(t8 >> 8) + 1, f.level.height, f.wrap);
            fy = static_cast<int>(t8 & 255);
        } else {
            iy0 = iy1 = sampler::WrapIndex(static_cast<int>((t8 + 128) >> 8), f.level.height, f.wrap);
        }
        if (f.runs && f.ascending) {
            // Columns whose two texel pairs are all clear: from the first whose right texel
            // reaches the shown texels to the last whose left texel does.
            const int c0 = std::min(f.runs->first[static_cast<size_t>(iy0)], f.runs->first[static_cast<size_t>(iy1)]);
            const int c1 = std::max(f.runs->last[static_cast<size_t>(iy0)], f.runs->last[static_cast<size_t>(iy1)]);
            if (c0 > c1) return;
            const int32_t* ix0 = f.ix0.data() - t.xMin;  // by target column
            const int32_t* ix1 = f.ix1.data() - t.xMin;
            xs = static_cast<int>(std::lower_bound(ix1 + xs, ix1 + xe, c0) - ix1);
            xe = static_cast<int>(std::upper_bound(ix0 + xs, ix0 + xe, c1) - ix0);
            if (xs >= xe) return;
        }
        // The texels the span's columns read: for blending two rows, and for an indexed level.
        int lo = f.level.width, hi = -1;
        if (fy != 0 || f.level.index8) {
            if (f.monotonic) {
                int a = xs - t.xMin, b = xe - 1 - t.xMin;
                lo = std::min({f.ix0[a], f.ix0[b], f.ix1[a], f.ix1[b]});
                hi = std::max({f.ix0[a], f.ix0[b], f.ix1[a], f.ix1[b]});
            } else {
                for (int k = xs - t.xMin; k < xe - t.xMin; ++k) {
                    lo = std::min(lo, std::min(f.ix0[k], f.ix1[k]));
                    hi = std::max(hi, std::max(f.ix0[k], f.ix1[k]));
                }
            }
        }
        const Color32 *r0, *r1;
        if (f.level.index8) {
            // An indexed level's two rows become colours over the texels the span reads; the
            // kernels then run on them as on any colour rows.
            thread_local std::vector<Color32> expanded0, expanded1;
            r0 = f.level.ExpandedRow(iy0, lo, hi, expanded0);
            r1 = fy == 0 ? r0 : f.level.ExpandedRow(iy1, lo, hi, expanded1);
        } else {
            r0 = f.level.rgba8 + static_cast<size_t>(iy0) * f.level.width;
            r1 = f.level.rgba8 + static_cast<size_t>(iy1) * f.level.width;
        }
        if (fy == 0) {
            srcRow = r0;
        } else {
            // Shrunk art skips texels: past two texels a pixel, blending only the pairs the
            // pixels take costs less than blending the whole run of texels under the span.
            if (hi - lo + 1 > 2 * (xe - xs)) {
                direct0 = r0;
                direct1 = r1;
            } else {
                lerped.resize(static_cast<size_t>(hi - lo + 1));
                spans::LerpRows(r0 + lo, r1 + lo, fy, hi - lo + 1, lerped.data());
                srcRow = lerped.data();
                rowBase = lo;
            }
        }
    }

    const BoundPass::PixelMask& mask = job.pass->mask;
    auto blendInto = [&](int x, const Color32* src, int n) {
        if (!mask.pixels) {
            spans::BlendRow(dst + x, src, n, job.kind, job.pass->blend);
            return;
        }
        // Blend a copy, then keep only the pixels the mask shows.
        alignas(16) Color32 blended[Chunk];
        for (int done = 0; done < n; done += Chunk) {
            int m = std::min(Chunk, n - done);
            std::copy(dst + x + done, dst + x + done + m, blended);
            spans::BlendRow(blended, src + done, m, job.kind, job.pass->blend);
            for (int i = 0; i < m; ++i)
                if (mask.Shows(x + done + i, y)) dst[x + done + i] = blended[i];
        }
    };

    // An indexed level's row, as colours from column xs on.
    const Color32* copied = nullptr;
    if (f.fetch == Fetch::Copy && f.level.index8) {
        thread_local std::vector<Color32> expanded;
        copied = f.level.ExpandedRow(y + f.copyDy, xs + f.copyDx, xe - 1 + f.copyDx, expanded) + (xs + f.copyDx);
    }
    if (f.fetch == Fetch::Copy && f.tintWhite) {  // a layer drawn 1:1: blend straight from its rows
        blendInto(xs, copied ? copied : f.level.rgba8 + static_cast<size_t>(y + f.copyDy) * f.level.width + (xs + f.copyDx),
                  xe - xs);
        return;
    }
    // The walk's chunks start at the origin, as they would in the whole row.
    for (int x = f.fetch == Fetch::Affine ? origin + (xs - origin) / Chunk * Chunk : xs; x < xe;) {
        int n = std::min(Chunk, xe - x);
        int skip = 0;  // pixels of the chunk before xs
        if (x < xs) {
            skip = xs - x;
            n = std::min(Chunk, xe - x) - skip;
        }
        const Color32* src = buf;
        switch (f.fetch) {
            case Fetch::Solid:
                src = f.solid.data();
                break;
            case Fetch::Copy:
                src = copied ? copied + (x - xs)
                             : f.level.rgba8 + static_cast<size_t>(y + f.copyDy) * f.level.width + (x + f.copyDx);
                if (!f.tintWhite) {
                    spans::TintRow(src, buf, n, f.tint);
                    src = buf;
                }
                break;
            case Fetch::Separable: {
                int k = x - t.xMin;
                if (direct0)
                    spans::LerpTaps(direct0, direct1, fy, f.ix0.data() + k, f.ix1.data() + k, f.fx.data() + k, n, buf);
                else if (f.bilinear)
                    spans::LerpColumns(srcRow, rowBase, f.ix0.data() + k, f.ix1.data() + k, f.fx.data() + k, n, buf);
                else
                    spans::Gather(srcRow, rowBase, f.ix0.data() + k, n, buf);
                if (!f.tintWhite) spans::TintRow(buf, buf, n, f.tint);
                break;
            }
            case Fetch::Affine: {
                double px = x + 0.5 - t.ox, py = y + 0.5 - t.oy;
                int64_t s16 = sampler::RoundToInt64((f.s0 + f.dsdx * px + f.dsdy * py) * 65536.0) + f.ds16 * skip;
                int64_t t16 = sampler::RoundToInt64((f.t0 + f.dtdx * px + f.dtdy * py) * 65536.0) + f.dt16 * skip;
                spans::FetchAffine(f.level, f.wrap, f.bilinear, s16, t16, f.ds16, f.dt16, n, buf);
                if (!f.tintWhite) spans::TintRow(buf, buf, n, f.tint);
                break;
            }
        }
        blendInto(x + skip, src, n);
        x += skip + n;
    }
}

// Rotated texture reads stride across many texture rows; walking the triangle in narrow columns
// keeps those rows in the first-level cache from one pixel row to the next.
constexpr int StripWidth = 128;

// Going down a strip, each row's piece of the target sits in another page, where the hardware
// prefetchers do not follow; asking for it a few rows ahead keeps the blend from waiting on memory.
constexpr int TargetRowsAhead = 3;

void PrefetchTargetRow(const RasterTarget& rt, int y, int xs, int xe) {
    const Color32* row = rt.color8 + static_cast<size_t>(y) * rt.width;
    for (int x = xs; x < xe; x += 16) __builtin_prefetch(row + x, 1);
    if (xs < xe) __builtin_prefetch(row + xe - 1, 1);
}

void RunStrips(const DrawJob& job, const Tri& t, int a, int b, int cx0, int cx1) {
    thread_local std::vector<std::pair<int, int>> spanOf;
    spanOf.assign(static_cast<size_t>(b - a + 1), {0, 0});
    int lo = t.xMax + 1, hi = t.xMin;
    for (int y = a; y <= b; ++y) {
        int xs, xe;
        if (!RowSpan(t, y, xs, xe)) continue;
        spanOf[static_cast<size_t>(y - a)] = {xs, xe};
        lo = std::min(lo, xs);
        hi = std::max(hi, xe);
    }
    lo = std::max(lo, cx0);
    hi = std::min(hi, cx1);
    // Strips sit on fixed columns of the target, so worker bands and damage rects cut them the
    // same way: each strip's walk starts where it would with nothing cut.
    for (int sx = lo - ((lo % StripWidth) + StripWidth) % StripWidth; sx < hi; sx += StripWidth) {
        auto clipped = [&](int y) {
            auto [xs, xe] = spanOf[static_cast<size_t>(y - a)];
            return std::tuple{std::max(xs, sx), std::max({xs, sx, cx0}), std::min({xe, sx + StripWidth, cx1})};
        };
        for (int y = a; y <= b; ++y) {
            if (y + TargetRowsAhead <= b) {
                [[maybe_unused]] auto [po, ps, pe] = clipped(y + TargetRowsAhead);
                PrefetchTargetRow(*job.target, y + TargetRowsAhead, ps, pe);
            }
            auto [origin, xs, xe] = clipped(y);
            if (xs < xe) ShadeFast(job, t, y, xs, xe, origin);
        }
    }
}

bool UsesStrips(const Tri& t) { return t.useFast && t.fast.fetch == Fetch::Affine && t.xMax - t.xMin >= 2 * StripWidth; }

// Rows y0..y1 and columns [cx0, cx1) of one draw.
void RunRows(const DrawJob& job, int y0, int y1, int cx0, int cx1) {
    auto shade = [&](const Tri& t, int y) {
        int xs, xe;
        if (!RowSpan(t, y, xs, xe)) return;
        const int origin = xs;
        xs = std::max(xs, cx0);
        xe = std::min(xe, cx1);
        if (xs >= xe) return;
        if (t.useFast)
            ShadeFast(job, t, y, xs, xe, origin);
        else
            ShadeGeneric(job, t, y, xs, xe);
    };
    // A quad's two triangles split every row at the diagonal. Row by row, each row is read and
    // written in one sweep, which keeps memory streaming; the order of writes to any one pixel
    // is still the triangles' order.
    // Triangles wholly beside the columns drawn need no spans at all.
    if (job.xMax < cx0 || job.xMin >= cx1) return;
    bool rowMajor = job.count <= 8;
    for (int i = 0; i < job.count && rowMajor; ++i) rowMajor = !UsesStrips(job.tris[static_cast<size_t>(i)]);
    if (rowMajor) {
        for (int y = y0; y <= y1; ++y)
            for (int i = 0; i < job.count; ++i) {
                const Tri& t = job.tris[static_cast<size_t>(i)];
                if (y >= t.yMin && y <= t.yMax && t.xMax >= cx0 && t.xMin < cx1) shade(t, y);
            }
        return;
    }
    for (int i = 0; i < job.count; ++i) {
        const Tri& t = job.tris[static_cast<size_t>(i)];
        int a = std::max(y0, t.yMin), b = std::min(y1, t.yMax);
        if (a > b || t.xMax < cx0 || t.xMin >= cx1) continue;
        if (UsesStrips(t)) {
            RunStrips(job, t, a, b, cx0, cx1);
            continue;
        }
        for (int y = a; y <= b; ++y) shade(t, y);
    }
}

// One recorded step of a batch: a draw (its triangles set up, its pass and target its own) or a
// clear.
struct Op {
    DrawJob job;
    BoundPass pass;
    RasterTarget target;
    bool clear = false;
    RectInt area;
    bool clearColor = false, clearDepth = false;
    Color value;
    float depthValue = 1;
    bool perPixel = false;  // some triangle runs the fragment program
};

void RunClear(const Op& op, int y0, int y1, int cx0, int cx1) {
    const RasterTarget& t = op.target;
    int x0 = std::max({op.area.x, 0, cx0}), x1 = std::min({op.area.x + op.area.width, t.width, cx1});
    y0 = std::max({op.area.y, 0, y0});
    y1 = std::min({op.area.y + op.area.height - 1, t.height - 1, y1});
    if (x1 <= x0) return;
    Color32 c8(op.value);
    for (int y = y0; y <= y1; ++y) {
        size_t row = static_cast<size_t>(y) * t.width;
        if (op.clearColor && t.color8) std::fill(t.color8 + row + x0, t.color8 + row + x1, c8);
        if (op.clearColor && t.colorF) std::fill(t.colorF + row + x0, t.colorF + row + x1, op.value);
        if (op.clearDepth && t.depth) std::fill(t.depth + row + x0, t.depth + row + x1, op.depthValue);
    }
}

// The parts of a target that may be written this frame (SetDamage); none: all of it.
struct Damage {
    const void* pixels = nullptr;
    std::vector<RectInt> rects;
};

struct Batch {
    std::vector<std::unique_ptr<Op>> ops;  // ops[0..count); kept between batches, so steady frames allocate little
    int count = 0;
    bool open = false;
    const void* pixels = nullptr;  // the target the recorded ops draw into
    Op& Next() {
        if (static_cast<int>(ops.size()) <= count) ops.push_back(std::make_unique<Op>());
        return *ops[static_cast<size_t>(count++)];
    }
};

// Each drawing thread's own; the workers only read the ops while a batch runs.
thread_local Batch g_batch;
thread_local Op g_single;
thread_local Damage g_damage;

const void* PixelsOf(const RasterTarget& t) {
    return t.color8 ? static_cast<const void*>(t.color8) : static_cast<const void*>(t.colorF);
}

// Runs ops[0..count) into their one target: within each band of rows, every op in order, each
// clipped to the damage. Bands are shared out when the work is worth waking the workers for.
void Execute(Op* const* ops, int count) {
    if (count == 0) return;
    const RasterTarget& target = ops[0]->target;
    thread_local std::vector<RectInt> whole(1);
    whole[0] = {0, 0, target.width, target.height};
    const std::vector<RectInt>& rects =
        g_damage.pixels && g_damage.pixels == PixelsOf(target) ? g_damage.rects : whole;
    if (rects.empty()) return;
    int yMin = target.height, yMax = -1;
    double area = 0;
    for (const RectInt& r : rects) {
        yMin = std::min(yMin, std::max(r.y, 0));
        yMax = std::max(yMax, std::min(r.y + r.height, target.height) - 1);
        area += static_cast<double>(r.width) * r.height;
    }
    double work = 0;
    bool perPixel = false;
    int opsMin = target.height, opsMax = -1;
    for (int i = 0; i < count; ++i) {
        const Op& op = *ops[i];
        perPixel = perPixel || op.perPixel;
        work += op.clear ? 0.25 * op.area.width * op.area.height : op.job.coveredPixels;
        opsMin = std::min(opsMin, op.clear ? op.area.y : op.job.yMin);
        opsMax = std::max(opsMax, op.clear ? op.area.y + op.area.height - 1 : op.job.yMax);
    }
    yMin = std::max(yMin, opsMin);
    yMax = std::min(yMax, opsMax);
    work = std::min(work, area * count);
    auto run = [&](int y0, int y1) {
        for (int i = 0; i < count; ++i) {
            const Op& op = *ops[i];
            for (const RectInt& r : rects) {
                int a = std::max(y0, r.y), b = std::min(y1, r.y + r.height - 1);
                if (op.clear) {
                    if (a <= b) RunClear(op, a, b, r.x, r.x + r.width);
                    continue;
                }
                a = std::max(a, op.job.yMin);
                b = std::min(b, op.job.yMax);
                if (a <= b) RunRows(op.job, a, b, r.x, r.x + r.width);
            }
        }
    };
    const int rows = yMax - yMin + 1;
    const int threads = TileWorkers::threads();
    const double minPixels = perPixel ? BandMinPixelsPerPixelPath : BandMinPixels;
    if (threads > 0 && work >= minPixels && rows >= BandMinRows * 2) {
        // A band per BandPixels of work: a frame that redraws a few small rects shares them with a
        // thread or two, not all of them.
        const int byWork = std::max(2, static_cast<int>(work / (perPixel ? BandMinPixelsPerPixelPath : BandPixels)));
        int bands = std::min({rows / BandMinRows, (threads + 1) * 2, byWork});
        ++g_counters.bandedDraws;
        TileWorkers::Run(bands, [&](int i) {
            run(yMin + static_cast<int>(static_cast<int64_t>(rows) * i / bands),
                yMin + static_cast<int>(static_cast<int64_t>(rows) * (i + 1) / bands) - 1);
        });
    } else if (rows > 0) {
        run(yMin, yMax);
    }
}

// A run op lets go of what it read: textures and pictures live no longer than their draws.
void Release(Op& op) {
    op.pass = {};
    for (int i = 0; i < op.job.count; ++i) op.job.tris[static_cast<size_t>(i)].fast.hold.reset();
}

struct ReleaseAll {
    Op* const* ops;
    int count;
    ~ReleaseAll() {
        for (int i = 0; i < count; ++i) Release(*ops[i]);
    }
};

void Flush() {
    Batch& b = g_batch;
    const int count = b.count;
    b.count = 0;
    b.pixels = nullptr;
    thread_local std::vector<Op*> list;
    list.clear();
    for (int i = 0; i < count; ++i) list.push_back(b.ops[static_cast<size_t>(i)].get());
    ReleaseAll release{list.data(), count};
    Execute(list.data(), count);
}

// Where the next op of this target is recorded: the open batch (run first when it holds another
// target's ops) or a single op run at once.
Op& Record(const RasterTarget& target) {
    Batch& b = g_batch;
    if (!b.open) return g_single;
    if (b.count > 0 && b.pixels != PixelsOf(target)) Flush();
    b.pixels = PixelsOf(target);
    return b.Next();
}

void Finish(Op& op) {
    if (&op != &g_single) return;
    Op* one = &op;
    ReleaseAll release{&one, 1};
    Execute(&one, 1);
}

}  // namespace

void Draw(const RasterTarget& target, const RasterGeometry& geometry, const RasterTransform& transform,
          const BoundPass& pass) {
    if (!target.valid() || !pass.valid() || !geometry.positions || !geometry.indices) return;
    Op& op = Record(target);
    op.clear = false;
    op.target = target;
    op.pass = pass;
    DrawJob& job = op.job;
    job.count = 0;
    job.coveredPixels = 0;
    job.target = &op.target;
    job.pass = &op.pass;
    job.depthTest = target.depth && pass.zTest != CompareFunction::Always;
    job.depthWrite = target.depth && pass.zWrite;
    job.kind = spans::Classify(pass.blend);
    bool fastAllowed = g_fast.load() && pass.standard && target.color8 && !job.depthTest && !job.depthWrite;
    SetupTriangles(job, geometry, transform, fastAllowed);
    op.perPixel = false;
    for (int i = 0; i < job.count; ++i) {
        bool fast = job.tris[static_cast<size_t>(i)].useFast;
        ++(fast ? g_counters.fastTriangles : g_counters.genericTriangles);
        op.perPixel = op.perPixel || !fast;
    }
    if (job.count == 0) {
        // Nothing to draw: give the slot back.
        Release(op);
        if (&op != &g_single) --g_batch.count;
        return;
    }
    Finish(op);
}

void Clear(const RasterTarget& target, RectInt area, bool color, Color value, bool depth, float depthValue) {
    if (target.width <= 0 || target.height <= 0) return;
    Op& op = Record(target);
    op.clear = true;
    op.target = target;
    op.pass = {};
    op.job.count = 0;
    op.area = area;
    op.clearColor = color;
    op.clearDepth = depth;
    op.value = value;
    op.depthValue = depthValue;
    op.perPixel = false;
    Finish(op);
}

void BeginBatch() {
    if (g_batch.open) Flush();
    g_batch.open = true;
}

void EndBatch() {
    if (!g_batch.open) return;
    g_batch.open = false;
    Flush();  // a band that threw rethrows here, with the batch already closed
}

void CancelBatch() {
    for (int i = 0; i < g_batch.count; ++i) Release(*g_batch.ops[static_cast<size_t>(i)]);
    g_batch.open = false;
    g_batch.count = 0;
    g_batch.pixels = nullptr;
}

BatchScope::BatchScope() { BeginBatch(); }
BatchScope::~BatchScope() {
    // Unwinding from a throw: running the steps could throw again, and they may read what the
    // throw took away.
    if (std::uncaught_exceptions() > 0)
        CancelBatch();
    else
        EndBatch();
}
void BatchScope::End() { EndBatch(); }

void SetDamage(const void* pixels, std::vector<RectInt> rects) {
    if (g_batch.count > 0) Flush();
    g_damage.pixels = pixels;
    g_damage.rects = std::move(rects);
    if (!pixels) g_damage.rects.clear();
}

const std::vector<RectInt>* DamageOf(const void* pixels) {
    return pixels && g_damage.pixels == pixels ? &g_damage.rects : nullptr;
}

void SetWorkerThreads(int count) { TileWorkers::SetThreads(count); }
int WorkerThreads() { return TileWorkers::threads(); }
void SetFastPaths(bool on) { g_fast = on; }
bool FastPaths() { return g_fast.load(); }
Counters GetCounters() { return g_counters; }
void ResetCounters() { g_counters = {}; }

}  // namespace engine::raster
