/*
 * Turns indexed triangles into the records a DrawJob hands to the span code. SetupTriangles moves
 * vertices to clip space, clips each triangle into a convex polygon, snaps the corners to 1/256
 * pixel and passes a fan of them to SetupTriangle. That builds integer edge functions and a pixel
 * box, then lets SetupFast try for a cheap fetch; if it declines, planes for perspective-correct
 * attributes are fitted instead. A Context carries the state shared along this path. Each triangle
 * is built in the job's scratch slot and counts only once job.count goes up, so an early return
 * simply drops it.
 */
#include "engine/gfx/RasterSetup.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Sampler.h"
#include "engine/gfx/ScaledArt.h"

namespace engine::raster {
namespace {

struct ClipVertex {
    Vector4 clip;
    Vector2 uv;
    Color color;
    Vector3 world;
};

// Every attribute blends linearly here because this happens before the divide by w. After Project,
// the same blend would bend textures in perspective.
ClipVertex Lerp(const ClipVertex& a, const ClipVertex& b, float t) {
    ClipVertex v;
    v.clip = a.clip + (b.clip - a.clip) * t;
    v.uv = a.uv + (b.uv - a.uv) * t;
    v.color = a.color + (b.color - a.color) * t;
    v.world = a.world + (b.world - a.world) * t;
    return v;
}

enum ClipPlane { Near, Far, WPositive, Left, Right, Bottom, Top, PlaneCount };

// Signed measure of a clip-space point against one plane, where zero or more is inside. Depth runs
// from -w to w. WPositive keeps w at 1e-6 or more, so Project can divide by it. The side planes
// lie guard times further out than the viewport's edges, so most overhang is left to the pixel box
// instead of being clipped.
float Distance(const Vector4& c, int plane, float guard) {
    switch (plane) {
        case Near: return c.z + c.w;
        case Far: return c.w - c.z;
        case WPositive: return c.w - 1e-6f;
        case Left: return c.x + guard * c.w;
        case Right: return guard * c.w - c.x;
        case Bottom: return c.y + guard * c.w;
        default: return guard * c.w - c.y;
    }
}

// Clipping a convex polygon against a plane adds at most one vertex, so a triangle cut by all
// seven planes has at most 10.
constexpr int MaxPoly = 16;

// Sutherland-Hodgman against one plane. The crossing point is always computed from the inside
// vertex towards the outside one, so two triangles sharing an edge get bit-identical new vertices.
int ClipAgainst(const ClipVertex* in, int n, ClipVertex* out, int plane, float guard) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const ClipVertex& a = in[i];
        const ClipVertex& b = in[(i + 1) % n];
        float da = Distance(a.clip, plane, guard), db = Distance(b.clip, plane, guard);
        if (da >= 0) out[m++] = a;
        // The ends lie on different sides, so the divisor cannot be zero. With da = 3 and db = -1
        // the crossing is at t = 3 / 4 from a.
        if ((da >= 0) != (db >= 0) && m < MaxPoly) {
            out[m++] = da >= 0 ? Lerp(a, b, da / (da - db)) : Lerp(b, a, db / (db - da));
        }
        if (m >= MaxPoly) break;
    }
    return m;
}

// uv, color and world are stored multiplied by invW, which makes them linear across the screen.
// Dividing by the interpolated invW gives the true value back.
struct ScreenVertex {
    int64_t X, Y;   // 1/256 pixel
    double sx, sy;  // snapped, in pixels
    float z, invW;
    Vector2 uv;     // not divided
    Color color;
    Vector3 world;
};

// Plain division rounds towards zero, which would be wrong for boxes left of or below the origin.
// FloorDiv(-1, 256) is -1 and CeilDiv(-1, 256) is 0. The divisor must be positive.
int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

// Plane through three values at vertex positions relative to vertex 0.
Plane Fit(double x1, double y1, double x2, double y2, double det, double a0, double a1, double a2) {
    Plane p;
    p.a0 = static_cast<float>(a0);
    // Solves the two edge equations by Cramer's rule. With corners at (10, 0) and (0, 5), det is
    // 50; values 0, 20 and 15 give dx = 20 * 5 / 50 = 2 and dy = 15 * 10 / 50 = 3.
    p.dx = static_cast<float>(((a1 - a0) * y2 - (a2 - a0) * y1) / det);
    p.dy = static_cast<float>(((a2 - a0) * x1 - (a1 - a0) * x2) / det);
    return p;
}

// Texture coordinates get double precision because they are scaled by the texture size and then
// held to a tolerance of 1/512 texel.
struct PlaneD {
    double a0, dx, dy;
};
PlaneD FitD(double x1, double y1, double x2, double y2, double det, double a0, double a1, double a2) {
    return {a0, ((a1 - a0) * y2 - (a2 - a0) * y1) / det, ((a2 - a0) * x1 - (a1 - a0) * x2) / det};
}

// One Context serves a whole SetupTriangles call, but uniformColor and vertexColor are rewritten
// for each source triangle.
struct Context {
    DrawJob* job;
    const RasterTransform* transform;
    RectInt clip;  // pixels that may be written
    RectInt frame;  // the viewport's pixels on the target, before any scissor
    bool fastAllowed;
    bool uniformColor;  // the source triangle's three vertex colours are equal
    Color32 vertexColor;
};

// An upright bilinear draw of still art copies the art resampled at its scale, once that is
// made (see ScaledArt). Pixel column x samples s = sx * (x + c); with c = m + phase, column x is
// column x + m of the picture. The phases are taken at the middle of the unclipped box, so a draw
// cut by a scissor or by the frame's damage asks for the same picture as the whole draw.
// The pass's hold on its texture; what the art caches keep of it lives no longer than it.
const std::shared_ptr<Texture>* Owner(const BoundPass& pass) {
    for (const std::shared_ptr<Texture>& k : pass.keepAlive)
        if (k.get() == pass.texture) return &k;
    // Null means the pass does not share ownership of its texture, and both callers then leave the
    // art caches alone.
    return nullptr;
}

// Changes f only once a picture is found, so after a false result SetupFast can carry on with its
// separable setup.
template <class SAt, class TAt>
bool UseScaledArt(const Context& ctx, const BoundPass& pass, int mip, const Tri& t, FastSetup& f, const SAt& sAt,
                  const TAt& tAt) {
    constexpr int64_t Far = int64_t(1) << 20;
    // Written as a negated test so that mirrored draws and NaN slopes are refused too. Together
    // with SetupFast's limit of 2^20 on texel coordinates, the 1e-3 floor keeps cs and ct small
    // enough for the int casts below.
    if (!ScaledArt::enabled() || !(f.dsdx > 1e-3 && f.dtdy > 1e-3)) return false;
    const std::shared_ptr<Texture>* owner = Owner(pass);
    if (!owner) return false;
    const Texture& tex = *pass.texture;
    if (std::abs(t.fullX0) > Far || std::abs(t.fullX1) > Far || std::abs(t.fullY0) > Far || std::abs(t.fullY1) > Far)
        return false;
    const double midX = 0.5 * static_cast<double>(t.fullX0 + t.fullX1);
    const double midY = 0.5 * static_cast<double>(t.fullY0 + t.fullY1);
    double cs = sAt(0, midY) / f.dsdx, ct = tAt(midX, 0) / f.dtdy;
    // Splits the offset into whole columns and a phase. With dsdx = 2 and s = 5 at pixel 0, cs is
    // 2.5: pixel x takes picture column x + 2 at phase 0.5.
    double ms = std::floor(cs), mt = std::floor(ct);
    ScaledRequest r;
    r.texture = *owner;
    r.version = tex.contentVersion();
    r.mip = mip;
    r.level = f.level;
    r.wrap = f.wrap;
    r.sx = f.dsdx;
    r.sy = f.dtdy;
    r.phaseS = cs - ms;
    r.phaseT = ct - mt;
    // A phase that snaps up to a whole pixel is the next column's phase 0.
    if (std::lround(r.phaseS * 4096) >= 4096) ms += 1, r.phaseS = 0;
    if (std::lround(r.phaseT * 4096) >= 4096) mt += 1, r.phaseT = 0;
    const int dx = static_cast<int>(ms), dy = static_cast<int>(mt);
    // Only what lands on the target is kept: a backdrop drawn past the window's edges would
    // otherwise hold its unseen margins too. A scissor does not cut it, so the picture of a draw
    // cut by damage is the whole draw's.
    const int64_t x0 = std::max<int64_t>(t.fullX0, ctx.frame.x), x1 = std::min<int64_t>(t.fullX1, ctx.frame.x + ctx.frame.width - 1);
    const int64_t y0 = std::max<int64_t>(t.fullY0, ctx.frame.y), y1 = std::min<int64_t>(t.fullY1, ctx.frame.y + ctx.frame.height - 1);
    if (x0 > x1 || y0 > y1) return false;
    // The range asked for is in picture columns and rows, hence the shift by dx and dy.
    r.i0 = static_cast<int>(x0) + dx;
    r.i1 = static_cast<int>(x1) + dx;
    r.k0 = static_cast<int>(y0) + dy;
    r.k1 = static_cast<int>(y1) + dy;
    r.x = static_cast<int>(t.fullX0);
    r.y = static_cast<int>(t.fullY0);
    std::shared_ptr<const ScaledPicture> pic = ScaledArt::Find(r);
    // Without a picture the draw is sampled the ordinary way.
    if (!pic) return false;
    f.fetch = Fetch::Copy;
    f.level = {pic->width, pic->height, pic->pixels.data(), nullptr};
    // Copy reads texel x + copyDx. Pixel x wants picture column x + dx, and the stored pixels
    // begin at column pic->i0, so with dx = 2 and i0 = 7 pixel 5 reads texel 0.
    f.copyDx = dx - pic->i0;
    f.copyDy = dy - pic->k0;
    // This pointer refers to the picture's runs but shares ownership of the whole picture. It must
    // be made before pic is moved into hold on the next line.
    f.runs = f.runs ? std::shared_ptr<const RowRuns>(pic, &pic->runs) : nullptr;
    f.hold = std::move(pic);
    return true;
}

// Fills t.fast and returns true if one of the cheap fetches can draw the triangle; false sends it
// to the general path. The box, origin and affine flag of t must already be set.
bool SetupFast(const Context& ctx, Tri& t, const ScreenVertex* v, double x1, double y1, double x2, double y2,
               double det) {
    const BoundPass& pass = *ctx.job->pass;
    // The fast setup has one tint for the whole triangle, so vertex colours that vary rule it out.
    if (!t.affine || (pass.vertexColor && !ctx.uniformColor)) return false;
    FastSetup& f = t.fast;
    f.tintWhite = true;
    // The slot may have served an earlier triangle. Its picture and runs must be let go here, or
    // they would stay alive and could be paired with the wrong level.
    f.hold.reset();
    f.runs.reset();
    f.monotonic = f.ascending = true;
    f.copyDx = f.copyDy = 0;
    f.ds16 = f.dt16 = 0;
    Color tint = pass.tint;
    if (pass.vertexColor) tint = tint * Color(ctx.vertexColor);
    f.tint = Color32(tint);
    f.tintWhite = f.tint == Color32(255, 255, 255, 255);
    if (!pass.texture) {
        f.fetch = Fetch::Solid;
        f.solid.assign(256, f.tint);
        return true;
    }
    const Texture& tex = *pass.texture;
    TextureLevel level0 = tex.Level(0);
    if (!level0.rgba8 && !level0.index8) return false;
    // A texture of one colour (the white of an untextured image) samples as that colour anywhere,
    // filtered or not.
    if (level0.rgba8 && level0.width * level0.height <= 16 && tex.mipmapCount() == 1 &&
        std::all_of(level0.rgba8, level0.rgba8 + level0.width * level0.height,
                    [&](Color32 c) { return c == level0.rgba8[0]; })) {
        // With a single mip level, no other level could hold a different colour, so the tint is
        // applied once here.
        Color32 c;
        spans::TintRow(level0.rgba8, &c, 1, f.tint);
        f.fetch = Fetch::Solid;
        f.solid.assign(256, c);
        return true;
    }

    const Vector4 st = pass.textureST;
    double invW = v[0].invW;  // the same at all three vertices
    double u[3], w[3];
    for (int i = 0; i < 3; ++i) {
        // Undoes the multiplication by invW done in Project, then applies the texture's scale and
        // offset.
        u[i] = (v[i].uv.x / invW) * st.x + st.z;
        w[i] = (v[i].uv.y / invW) * st.y + st.w;
    }
    PlaneD pu = FitD(x1, y1, x2, y2, det, u[0], u[1], u[2]);
    PlaneD pv = FitD(x1, y1, x2, y2, det, w[0], w[1], w[2]);

    int count = tex.mipmapCount();
    float lod = count > 1 ? sampler::LodFromDerivatives(tex, {static_cast<float>(pu.dx), static_cast<float>(pv.dx)},
                                                         {static_cast<float>(pu.dy), static_cast<float>(pv.dy)})
                          : 0.0f;
    int mip = 0;
    if (tex.filterMode == FilterMode::Trilinear && count > 1 && lod > 0.0f) {
        // With 5 levels, a lod of 2.3 would blend levels 2 and 3 and is refused, while 4.2 can
        // only use level 4.
        if (std::floor(lod) < count - 1) return false;  // two levels blended: per-pixel path
        mip = count - 1;
    } else {
        mip = sampler::NearestLevel(tex, lod);
    }
    f.level = tex.Level(mip);
    // Blended over the target, a clear texel changes nothing: spans keep to the texels that show.
    const spans::BlendKind kind = ctx.job->kind;
    if (kind == spans::BlendKind::Over || kind == spans::BlendKind::OverStraight || kind == spans::BlendKind::AddAlpha)
        if (const std::shared_ptr<Texture>* owner = Owner(pass))
            f.runs = ScaledArt::Runs(*owner, tex.contentVersion(), mip, f.level);
    f.wrap = tex.wrapMode;
    f.bilinear = tex.filterMode != FilterMode::Point;
    const double W = f.level.width, H = f.level.height;
    // The half texel puts whole numbers at texel centres: with W = 64, u = 0.5 / 64 gives s = 0.
    f.s0 = pu.a0 * W - 0.5;
    f.dsdx = pu.dx * W;
    f.dsdy = pu.dy * W;
    f.t0 = pv.a0 * H - 0.5;
    f.dtdx = pv.dx * H;
    f.dtdy = pv.dy * H;

    // Slope errors are multiplied by the box size, so the tolerance limits the drift over the
    // whole box. 1/512 texel is half a step of the 8-bit filter weight.
    const double bw = t.xMax - t.xMin + 1, bh = t.yMax - t.yMin + 1;
    const double tol = 1.0 / 512.0;
    // Takes a pixel index and evaluates at that pixel's centre, relative to the triangle's origin.
    auto sAt = [&](double x, double y) { return f.s0 + f.dsdx * (x + 0.5 - t.ox) + f.dsdy * (y + 0.5 - t.oy); };
    auto tAt = [&](double x, double y) { return f.t0 + f.dtdx * (x + 0.5 - t.ox) + f.dtdy * (y + 0.5 - t.oy); };

    // One texel per pixel at texel centres: a straight copy, whatever the filter.
    if (std::fabs(f.dsdx - 1) * bw < tol && std::fabs(f.dtdy - 1) * bh < tol && std::fabs(f.dsdy) * bh < tol &&
        std::fabs(f.dtdx) * bw < tol) {
        double offX = sAt(t.xMin, t.yMin) - t.xMin, offY = tAt(t.xMin, t.yMin) - t.yMin;
        double rx = std::nearbyint(offX), ry = std::nearbyint(offY);
        // The shift between pixels and texels must be whole: 12.0005 passes as 12, while 12.25
        // needs filtering. The 1e9 limit keeps the casts to int in range.
        if (std::fabs(offX - rx) < tol && std::fabs(offY - ry) < tol && std::fabs(rx) < 1e9 && std::fabs(ry) < 1e9) {
            int dx = static_cast<int>(rx), dy = static_cast<int>(ry);
            // A copy does no wrapping, so the whole box must land inside the level. Otherwise the
            // later cases handle it.
            if (t.xMin + dx >= 0 && t.xMax + dx < f.level.width && t.yMin + dy >= 0 && t.yMax + dy < f.level.height) {
                f.fetch = Fetch::Copy;
                f.copyDx = dx;
                f.copyDy = dy;
                return true;
            }
        }
    }

    // Texel coordinates far outside the texture would overflow the fixed-point steps.
    for (double cx : {static_cast<double>(t.xMin), static_cast<double>(t.xMax)})
        for (double cy : {static_cast<double>(t.yMin), static_cast<double>(t.yMax)})
            if (!(std::fabs(sAt(cx, cy)) < 1 << 20) || !(std::fabs(tAt(cx, cy)) < 1 << 20)) return false;

    // Axis-aligned (scaled or mirrored): columns and rows map independently.
    if (std::fabs(f.dsdy) * bh < tol && std::fabs(f.dtdx) * bw < tol) {
        if (f.bilinear && UseScaledArt(ctx, pass, mip, t, f, sAt, tAt)) return true;
        f.fetch = Fetch::Separable;
        // Columns are measured on the middle row, and rows on the middle column through rowX, so
        // any leftover slant is split evenly to both sides.
        double yMid = (t.yMin + t.yMax) * 0.5;
        f.rowX = (t.xMin + t.xMax) * 0.5 + 0.5 - t.ox;
        f.oy = t.oy;
        int n = t.xMax - t.xMin + 1;
        f.ix0.resize(static_cast<size_t>(n));
        f.ix1.resize(static_cast<size_t>(n));
        f.fx.resize(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) {
            // Position in 1/256 texel. A wrapped s of 10.75 becomes 2752: texel 10, its neighbour
            // 11, and weight 192 for the neighbour. For -0.25 the shift rounds down to texel -1,
            // which WrapIndex then resolves.
            int64_t s8 = sampler::RoundToInt64(sampler::WrapTexel(sAt(t.xMin + k, yMid), f.level.width, f.wrap) * 256.0);
            if (f.bilinear) {
                f.ix0[k] = sampler::WrapIndex(static_cast<int>(s8 >> 8), f.level.width, f.wrap);
                f.ix1[k] = sampler::WrapIndex(static_cast<int>(s8 >> 8) + 1, f.level.width, f.wrap);
                f.fx[k] = static_cast<uint8_t>(s8 & 255);
            } else {
                // Adding half a texel picks the nearest centre, so 10.75 reads texel 11. Equal
                // indices and a zero weight make the pair act as a single texel.
                f.ix0[k] = f.ix1[k] = sampler::WrapIndex(static_cast<int>((s8 + 128) >> 8), f.level.width, f.wrap);
                f.fx[k] = 0;
            }
        }
        // Wrapping can break the order: columns reading texels 6, 7, 0, 1 are neither rising nor
        // falling. Ascending also needs each pair in order, so a lone column reading 7 and then 0
        // is monotonic but not ascending.
        bool up = true, down = true;
        for (int k = 1; k < n; ++k) {
            up = up && f.ix0[k] >= f.ix0[k - 1] && f.ix1[k] >= f.ix1[k - 1];
            down = down && f.ix0[k] <= f.ix0[k - 1] && f.ix1[k] <= f.ix1[k - 1];
        }
        for (int k = 0; k < n; ++k) up = up && f.ix1[k] >= f.ix0[k];
        f.monotonic = up || down;
        f.ascending = up;
        return true;
    }

    f.fetch = Fetch::Affine;
    // Steps per pixel along a row in 16.16 fixed point, so half a texel is 32768. Coordinates
    // below 2^20 leave ample room in 64 bits.
    f.ds16 = sampler::RoundToInt64(f.dsdx * 65536.0);
    f.dt16 = sampler::RoundToInt64(f.dtdx * 65536.0);
    return true;
}

void SetupTriangle(const Context& ctx, ScreenVertex v0, ScreenVertex v1, ScreenVertex v2) {
    const BoundPass& pass = *ctx.job->pass;
    // Twice the signed area in 1/256 pixel units, computed exactly in integers. Zero means the
    // corners fell on one line after snapping, and the plane fits would divide by zero.
    int64_t area2 = (v1.X - v0.X) * (v2.Y - v0.Y) - (v2.X - v0.X) * (v1.Y - v0.Y);
    if (area2 == 0) return;
    // Counter-clockwise on screen (y up) faces the viewer.
    if (pass.cull == CullMode::Back && area2 < 0) return;
    if (pass.cull == CullMode::Front && area2 > 0) return;
    // Culling needs the original winding, so the swap comes after it. From here on the inside is
    // on the positive side of all three edges.
    if (area2 < 0) {
        std::swap(v1, v2);
        area2 = -area2;
    }
    const ScreenVertex sv[3] = {v0, v1, v2};
    const ScreenVertex* v[3] = {&sv[0], &sv[1], &sv[2]};

    Tri& t = ctx.job->Scratch();
    int64_t minX = std::min({v0.X, v1.X, v2.X}), maxX = std::max({v0.X, v1.X, v2.X});
    int64_t minY = std::min({v0.Y, v1.Y, v2.Y}), maxY = std::max({v0.Y, v1.Y, v2.Y});
    // Pixel centres sit at 256 * x + 128. A span from 100 to 600 covers centres 128 and 384,
    // giving pixels 0 to 1. A sliver from 130 to 380 meets no centre, so its box is empty and it
    // is dropped.
    t.fullX0 = CeilDiv(minX - 128, 256);
    t.fullX1 = FloorDiv(maxX - 128, 256);
    t.fullY0 = CeilDiv(minY - 128, 256);
    t.fullY1 = FloorDiv(maxY - 128, 256);
    int64_t bx0 = std::max<int64_t>(t.fullX0, ctx.clip.x);
    int64_t bx1 = std::min<int64_t>(t.fullX1, ctx.clip.x + ctx.clip.width - 1);
    int64_t by0 = std::max<int64_t>(t.fullY0, ctx.clip.y);
    int64_t by1 = std::min<int64_t>(t.fullY1, ctx.clip.y + ctx.clip.height - 1);
    if (bx0 > bx1 || by0 > by1) return;
    t.xMin = static_cast<int>(bx0);
    t.xMax = static_cast<int>(bx1);
    t.yMin = static_cast<int>(by0);
    t.yMax = static_cast<int>(by1);

    for (int e = 0; e < 3; ++e) {
        const ScreenVertex& a = *v[e];
        const ScreenVertex& b = *v[(e + 1) % 3];
        int64_t dx = b.X - a.X, dy = b.Y - a.Y;
        // Top-left rule: pixel centres exactly on a left or top edge belong to this triangle.
        bool owns = dy < 0 || (dy == 0 && dx < 0);
        t.A[e] = -dy;
        t.B[e] = dx;
        // Edge values are integers, so subtracting 1 turns the test >= 0 into > 0 for an edge that
        // is not owned. Neighbours run along a shared edge in opposite directions, so just one of
        // them owns the centres on it.
        t.C[e] = dy * a.X - dx * a.Y - (owns ? 0 : 1);
        t.invA[e] = dy != 0 ? 1.0 / (256.0 * static_cast<double>(-dy)) : 0.0;
    }

    t.ox = static_cast<float>(v0.sx);
    t.oy = static_cast<float>(v0.sy);
    double x1 = v1.sx - v0.sx, y1 = v1.sy - v0.sy, x2 = v2.sx - v0.sx, y2 = v2.sy - v0.sy;
    double det = x1 * y2 - x2 * y1;
    auto fit = [&](double a0, double a1, double a2) { return Fit(x1, y1, x2, y2, det, a0, a1, a2); };
    t.invW = fit(v0.invW, v1.invW, v2.invW);
    // With equal 1/w at all corners, attributes are linear on screen and need no divide per pixel.
    t.affine = v0.invW == v1.invW && v1.invW == v2.invW;
    t.z = fit(v0.z, v1.z, v2.z);
    // Must follow the box, origin and affine flag, which SetupFast reads. For a fast triangle the
    // planes uw to wz are not written and may hold values from an earlier use of the slot.
    t.useFast = ctx.fastAllowed && SetupFast(ctx, t, sv, x1, y1, x2, y2, det);
    if (!t.useFast) {
        t.uw = fit(v0.uv.x, v1.uv.x, v2.uv.x);
        t.vw = fit(v0.uv.y, v1.uv.y, v2.uv.y);
        t.cr = fit(v0.color.r, v1.color.r, v2.color.r);
        t.cg = fit(v0.color.g, v1.color.g, v2.color.g);
        t.cb = fit(v0.color.b, v1.color.b, v2.color.b);
        t.ca = fit(v0.color.a, v1.color.a, v2.color.a);
        t.wx = fit(v0.world.x, v1.world.x, v2.world.x);
        t.wy = fit(v0.world.y, v1.world.y, v2.world.y);
        t.wz = fit(v0.world.z, v1.world.z, v2.world.z);
    }

    DrawJob& job = *ctx.job;
    double box = static_cast<double>(t.xMax - t.xMin + 1) * (t.yMax - t.yMin + 1);
    // 131072 is 2 * 256 * 256, which turns area2 into pixels: a right triangle with 10-pixel legs
    // has area2 = 6553600 and counts 50. The box caps the estimate for triangles cut by the clip.
    job.coveredPixels += std::min(box, static_cast<double>(area2) / 131072.0);
    // The first triangle replaces the bounds, since merging with old or default values would
    // stretch them.
    if (job.count == 0) {
        job.yMin = t.yMin;
        job.yMax = t.yMax;
        job.xMin = t.xMin;
        job.xMax = t.xMax;
    } else {
        job.yMin = std::min(job.yMin, t.yMin);
        job.yMax = std::max(job.yMax, t.yMax);
        job.xMin = std::min(job.xMin, t.xMin);
        job.xMax = std::max(job.xMax, t.xMax);
    }
    ++job.count;
}

// Divides by w, maps -1..1 onto the viewport and snaps to 1/256 pixel. sx and sy are taken back
// from the snapped integers so that planes and edges agree on the corners: 10.3 becomes 2637 /
// 256. Depth ends up in 0..1.
ScreenVertex Project(const ClipVertex& c, const RectInt& vp) {
    ScreenVertex s;
    float invW = 1.0f / c.clip.w;
    double nx = c.clip.x * invW, ny = c.clip.y * invW;
    double sx = vp.x + (nx + 1.0) * 0.5 * vp.width;
    double sy = vp.y + (ny + 1.0) * 0.5 * vp.height;
    s.X = std::llround(sx * 256.0);
    s.Y = std::llround(sy * 256.0);
    s.sx = static_cast<double>(s.X) / 256.0;
    s.sy = static_cast<double>(s.Y) / 256.0;
    s.z = c.clip.z * invW * 0.5f + 0.5f;
    s.invW = invW;
    s.uv = c.uv * invW;
    s.color = c.color * invW;
    s.world = c.world * invW;
    return s;
}

}  // namespace

// The row counterpart of the column table in SetupFast: wrapped t in 1/256 texel, with the weight
// in the low 8 bits. Meaningful only after the separable setup, which sets rowX and oy.
int64_t FastSetup::RowT8(int y) const {
    double t = t0 + dtdx * rowX + dtdy * (y + 0.5 - oy);
    return sampler::RoundToInt64(sampler::WrapTexel(t, level.height, wrap) * 256.0);
}

// Adds to what the job already counts and does not reset it. job.target and job.pass must be set.
void SetupTriangles(DrawJob& job, const RasterGeometry& g, const RasterTransform& tr, bool fastAllowed) {
    const RasterTarget& target = *job.target;
    Context ctx;
    ctx.job = &job;
    ctx.transform = &tr;
    ctx.fastAllowed = fastAllowed;
    int x0 = std::max(tr.viewport.x, 0), y0 = std::max(tr.viewport.y, 0);
    int x1 = std::min(tr.viewport.x + tr.viewport.width, target.width);
    int y1 = std::min(tr.viewport.y + tr.viewport.height, target.height);
    // Taken before the scissor, so UseScaledArt can ask for the same picture however the draw is
    // cut.
    ctx.frame = {x0, y0, x1 - x0, y1 - y0};
    if (tr.scissor) {
        x0 = std::max(x0, tr.scissorRect.x);
        y0 = std::max(y0, tr.scissorRect.y);
        x1 = std::min(x1, tr.scissorRect.x + tr.scissorRect.width);
        y1 = std::min(y1, tr.scissorRect.y + tr.scissorRect.height);
    }
    if (x1 <= x0 || y1 <= y0 || tr.viewport.width <= 0 || tr.viewport.height <= 0) return;
    ctx.clip = {x0, y0, x1 - x0, y1 - y0};
    // Keeps corners within about 2^17 pixels of the viewport's centre, or 2^25 in snapped units,
    // so the edge products stay near 2^52 and fit in 64 bits. A 1024-pixel viewport gets a guard
    // of 256.
    const float guard = static_cast<float>((1 << 18) / std::max({tr.viewport.width, tr.viewport.height, 1}));

    const Matrix4x4 mvp = tr.viewProjection * tr.model;
    // Kept between calls to save allocations, and one per thread so that threads do not share it.
    thread_local std::vector<ClipVertex> verts;
    verts.resize(static_cast<size_t>(g.vertexCount));
    for (int i = 0; i < g.vertexCount; ++i) {
        Vector3 p = g.positions[i];
        ClipVertex& cv = verts[static_cast<size_t>(i)];
        cv.clip = mvp * Vector4(p, 1.0f);
        cv.uv = g.uvs ? g.uvs[i] : Vector2();
        cv.color = g.colors ? Color(g.colors[i]) : Color::white();
        cv.world = tr.model.MultiplyPoint3x4(p);
    }

    ClipVertex polyA[MaxPoly], polyB[MaxPoly];
    for (int i = 0; i + 2 < g.indexCount; i += 3) {
        int i0 = g.indices[i], i1 = g.indices[i + 1], i2 = g.indices[i + 2];
        // A bad index drops its triangle instead of reading outside the vertex arrays.
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= g.vertexCount || i1 >= g.vertexCount || i2 >= g.vertexCount) continue;
        Color32 c0 = g.colors ? g.colors[i0] : Color32(255, 255, 255, 255);
        // Compared on the source colours, because clipping makes new corners with interpolated
        // ones.
        ctx.uniformColor = !g.colors || (g.colors[i1] == c0 && g.colors[i2] == c0);
        ctx.vertexColor = c0;
        polyA[0] = verts[static_cast<size_t>(i0)];
        polyA[1] = verts[static_cast<size_t>(i1)];
        polyA[2] = verts[static_cast<size_t>(i2)];
        int n = 3;
        bool finite = true;
        for (int k = 0; k < 3; ++k) {
            const Vector4& c = polyA[k].clip;
            finite = finite && std::isfinite(c.x) && std::isfinite(c.y) && std::isfinite(c.z) && std::isfinite(c.w);
        }
        // NaN or infinity would spread through the clipping and reach the rounding in Project,
        // which has no valid integer for it.
        if (!finite) continue;
        ClipVertex* cur = polyA;
        ClipVertex* next = polyB;
        for (int plane = 0; plane < PlaneCount && n >= 3; ++plane) {
            bool allIn = true;
            // Planes that cut nothing are skipped, so the polygon is copied only when it changes.
            for (int k = 0; k < n && allIn; ++k) allIn = Distance(cur[k].clip, plane, guard) >= 0;
            if (allIn) continue;
            n = ClipAgainst(cur, n, next, plane, guard);
            std::swap(cur, next);
        }
        if (n < 3) continue;
        ScreenVertex s[MaxPoly];
        for (int k = 0; k < n; ++k) s[k] = Project(cur[k], tr.viewport);
        // The clipped polygon is convex, so a fan from corner 0 covers it: five corners give three
        // triangles. All of them use the same snapped corners, so the edge rule leaves no gaps or
        // double pixels between them.
        for (int k = 1; k + 1 < n; ++k) SetupTriangle(ctx, s[0], s[k], s[k + 1]);
    }
}

}  // namespace engine::raster
