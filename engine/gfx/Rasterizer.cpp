#include "engine/gfx/Rasterizer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "engine/gfx/FastSpans.h"
#include "engine/gfx/RasterSetup.h"
#include "engine/gfx/Sampler.h"
#include "engine/gfx/TileWorkers.h"

namespace engine::raster {
namespace {

std::atomic<bool> g_fast{true};
Counters g_counters;

// Below this many covered pixels a draw stays on the calling thread: waking workers costs more.
constexpr double BandMinPixels = 160'000;
constexpr int BandMinRows = 32;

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
        double edge = (-static_cast<double>(c) / static_cast<double>(a) - 128.0) / 256.0;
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

void ShadeGeneric(const DrawJob& job, const Tri& t, int y, int xs, int xe) {
    const RasterTarget& rt = *job.target;
    const BoundPass& pass = *job.pass;
    const float py = static_cast<float>(y) + 0.5f - t.oy;
    const size_t row = static_cast<size_t>(y) * rt.width;
    FragmentInput in;
    for (int x = xs; x < xe; ++x) {
        const float px = static_cast<float>(x) + 0.5f - t.ox;
        float z = t.z.At(px, py);
        size_t idx = row + static_cast<size_t>(x);
        if (job.depthTest && !blend::DepthPasses(pass.zTest, z, rt.depth[idx])) continue;
        float W = t.invW.At(px, py);
        float w = t.affine ? 1.0f / t.invW.a0 : 1.0f / W;
        float uw = t.uw.At(px, py), vw = t.vw.At(px, py);
        float u = uw * w, v = vw * w;
        in.uv = {u, v};
        in.dUVdx = {(t.uw.dx - u * t.invW.dx) * w, (t.vw.dx - v * t.invW.dx) * w};
        in.dUVdy = {(t.uw.dy - u * t.invW.dy) * w, (t.vw.dy - v * t.invW.dy) * w};
        in.color = {t.cr.At(px, py) * w, t.cg.At(px, py) * w, t.cb.At(px, py) * w, t.ca.At(px, py) * w};
        in.worldPosition = {t.wx.At(px, py) * w, t.wy.At(px, py) * w, t.wz.At(px, py) * w};
        in.position = {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, z, W};
        in.discarded = false;
        Color c = pass.program(in);
        if (in.discarded) continue;
        if (rt.color8) {
            if (pass.blend.enabled)
                rt.color8[idx] = Color32(blend::Apply(pass.blend, c, Color(rt.color8[idx])));
            else
                rt.color8[idx] = Color32(c);
        } else {
            rt.colorF[idx] = pass.blend.enabled ? blend::Apply(pass.blend, c, rt.colorF[idx]) : c;
        }
        if (job.depthWrite) rt.depth[idx] = z;
    }
}

constexpr int Chunk = 256;

void ShadeFast(const DrawJob& job, const Tri& t, int y, int xs, int xe) {
    const RasterTarget& rt = *job.target;
    const FastSetup& f = t.fast;
    Color32* dst = rt.color8 + static_cast<size_t>(y) * rt.width;
    alignas(16) Color32 buf[Chunk];
    thread_local std::vector<Color32> lerped;

    // For separable bilinear: blend the two source rows once for the whole span.
    const Color32* srcRow = nullptr;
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
        const Color32* r0 = f.level.rgba8 + static_cast<size_t>(iy0) * f.level.width;
        const Color32* r1 = f.level.rgba8 + static_cast<size_t>(iy1) * f.level.width;
        if (fy == 0) {
            srcRow = r0;
        } else {
            int lo = f.level.width, hi = -1;
            for (int x = xs; x < xe; ++x) {
                int k = x - t.xMin;
                lo = std::min({lo, f.ix0[k], f.ix1[k]});
                hi = std::max({hi, f.ix0[k], f.ix1[k]});
            }
            lerped.resize(static_cast<size_t>(hi - lo + 1));
            spans::LerpRows(r0 + lo, r1 + lo, fy, hi - lo + 1, lerped.data());
            srcRow = lerped.data();
            rowBase = lo;
        }
    }

    for (int x = xs; x < xe;) {
        int n = std::min(Chunk, xe - x);
        const Color32* src = buf;
        switch (f.fetch) {
            case Fetch::Solid:
                src = f.solid.data();
                break;
            case Fetch::Copy:
                src = f.level.rgba8 + static_cast<size_t>(y + f.copyDy) * f.level.width + (x + f.copyDx);
                if (!f.tintWhite) {
                    spans::TintRow(src, buf, n, f.tint);
                    src = buf;
                }
                break;
            case Fetch::Separable: {
                int k = x - t.xMin;
                if (f.bilinear)
                    spans::LerpColumns(srcRow, rowBase, f.ix0.data() + k, f.ix1.data() + k, f.fx.data() + k, n, buf);
                else
                    spans::Gather(srcRow, rowBase, f.ix0.data() + k, n, buf);
                if (!f.tintWhite) spans::TintRow(buf, buf, n, f.tint);
                break;
            }
            case Fetch::Affine: {
                double px = x + 0.5 - t.ox, py = y + 0.5 - t.oy;
                int64_t s16 = std::llround((f.s0 + f.dsdx * px + f.dsdy * py) * 65536.0);
                int64_t t16 = std::llround((f.t0 + f.dtdx * px + f.dtdy * py) * 65536.0);
                spans::FetchAffine(f.level, f.wrap, f.bilinear, s16, t16, f.ds16, f.dt16, n, buf);
                if (!f.tintWhite) spans::TintRow(buf, buf, n, f.tint);
                break;
            }
        }
        spans::BlendRow(dst + x, src, n, job.kind, job.pass->blend);
        x += n;
    }
}

void RunRows(const DrawJob& job, int y0, int y1) {
    for (const Tri& t : job.tris) {
        int a = std::max(y0, t.yMin), b = std::min(y1, t.yMax);
        for (int y = a; y <= b; ++y) {
            int xs, xe;
            if (!RowSpan(t, y, xs, xe)) continue;
            if (t.useFast)
                ShadeFast(job, t, y, xs, xe);
            else
                ShadeGeneric(job, t, y, xs, xe);
        }
    }
}

}  // namespace

void Draw(const RasterTarget& target, const RasterGeometry& geometry, const RasterTransform& transform,
          const BoundPass& pass) {
    if (!target.valid() || !pass.valid() || !geometry.positions || !geometry.indices) return;
    DrawJob job;
    job.target = &target;
    job.pass = &pass;
    job.depthTest = target.depth && pass.zTest != CompareFunction::Always;
    job.depthWrite = target.depth && pass.zWrite;
    job.kind = spans::Classify(pass.blend);
    bool fastAllowed = g_fast.load() && pass.standard && target.color8 && !job.depthTest && !job.depthWrite;
    SetupTriangles(job, geometry, transform, fastAllowed);
    if (job.tris.empty()) return;
    for (const Tri& t : job.tris) ++(t.useFast ? g_counters.fastTriangles : g_counters.genericTriangles);

    int rows = job.yMax - job.yMin + 1;
    int threads = TileWorkers::threads();
    if (threads > 0 && job.coveredPixels >= BandMinPixels && rows >= BandMinRows * 2) {
        int bands = std::min(rows / BandMinRows, (threads + 1) * 2);
        ++g_counters.bandedDraws;
        TileWorkers::Run(bands, [&](int i) {
            int y0 = job.yMin + static_cast<int>(static_cast<int64_t>(rows) * i / bands);
            int y1 = job.yMin + static_cast<int>(static_cast<int64_t>(rows) * (i + 1) / bands) - 1;
            RunRows(job, y0, y1);
        });
    } else {
        RunRows(job, job.yMin, job.yMax);
    }
}

void Clear(const RasterTarget& target, RectInt area, bool color, Color value, bool depth, float depthValue) {
    int x0 = std::max(area.x, 0), y0 = std::max(area.y, 0);
    int x1 = std::min(area.x + area.width, target.width), y1 = std::min(area.y + area.height, target.height);
    if (x1 <= x0 || y1 <= y0) return;
    Color32 c8(value);
    for (int y = y0; y < y1; ++y) {
        size_t row = static_cast<size_t>(y) * target.width;
        if (color && target.color8) std::fill(target.color8 + row + x0, target.color8 + row + x1, c8);
        if (color && target.colorF) std::fill(target.colorF + row + x0, target.colorF + row + x1, value);
        if (depth && target.depth) std::fill(target.depth + row + x0, target.depth + row + x1, depthValue);
    }
}

void SetWorkerThreads(int count) { TileWorkers::SetThreads(count); }
int WorkerThreads() { return TileWorkers::threads(); }
void SetFastPaths(bool on) { g_fast = on; }
bool FastPaths() { return g_fast.load(); }
Counters GetCounters() { return g_counters; }
void ResetCounters() { g_counters = {}; }

}  // namespace engine::raster
