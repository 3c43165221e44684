/*
 * Keeps the matrices, viewport, scissor and pending vertices in one State shared by the GL calls.
 * Begin opens a primitive, Vertex3 collects its vertices, and End builds an index list and hands
 * it to Graphics::DrawGeometry with the current pass. DrawGeometry reads the matrices, viewport
 * and scissor back through GL's getters, so the values in force at End apply to the whole batch.
 */
#include "engine/gfx/GL.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Rasterizer.h"
#include "engine/gfx/RenderTexture.h"

namespace engine {
namespace {

struct State {
    Matrix4x4 modelview, projection;
    std::vector<std::pair<Matrix4x4, Matrix4x4>> stack;
    bool viewportSet = false;
    RenderTexture* viewportTarget = nullptr;
    RectInt viewport;
    bool scissor = false;
    RectInt scissorRect;
    // Immediate mode.
    int mode = -1;
    Vector2 uv;
    Color32 color{255, 255, 255, 255};
    // Parallel arrays: Vertex3 pushes one entry to each of the three, and End takes the vertex
    // count from positions alone.
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color32> colors;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void GL::PushMatrix() { S().stack.emplace_back(S().modelview, S().projection); }

// An unmatched pop logs an error and leaves both matrices as they were.
void GL::PopMatrix() {
    State& s = S();
    if (s.stack.empty()) {
        Log::Error("GL.PopMatrix: matrix stack is empty");
        return;
    }
    s.modelview = s.stack.back().first;
    s.projection = s.stack.back().second;
    s.stack.pop_back();
}

void GL::LoadOrtho() {
    S().projection = Matrix4x4::Ortho(0, 1, 0, 1, -1, 100);
    S().modelview = Matrix4x4::identity();
}

void GL::LoadPixelMatrix() {
    RenderTexture* rt = Graphics::CurrentTarget();
    float w = rt ? static_cast<float>(rt->width()) : 1.0f, h = rt ? static_cast<float>(rt->height()) : 1.0f;
    LoadPixelMatrix(0, w, 0, h);
}

void GL::LoadPixelMatrix(float left, float right, float bottom, float top) {
    S().projection = Matrix4x4::Ortho(left, right, bottom, top, -1, 100);
    S().modelview = Matrix4x4::identity();
}

void GL::LoadProjectionMatrix(const Matrix4x4& m) { S().projection = m; }
void GL::LoadIdentity() { S().modelview = Matrix4x4::identity(); }
// Multiplied on the right: with the projection * modelview order of Graphics::DrawGeometry, m acts
// on vertices before whatever was loaded earlier.
void GL::MultMatrix(const Matrix4x4& m) { S().modelview = S().modelview * m; }
Matrix4x4 GL::modelview() { return S().modelview; }
void GL::SetModelview(const Matrix4x4& m) { S().modelview = m; }
Matrix4x4 GL::projection() { return S().projection; }

void GL::Viewport(Rect r) {
    State& s = S();
    s.viewportSet = true;
    s.viewportTarget = Graphics::CurrentTarget();
    s.viewport = {Mathf::RoundToInt(r.x), Mathf::RoundToInt(r.y), Mathf::RoundToInt(r.width),
                  Mathf::RoundToInt(r.height)};
}

// A viewport counts only while the target it was set on is current. The first query under another
// target drops it, so returning to the old target afterwards gives its full size. Empty when there
// is no target.
RectInt GL::CurrentViewport() {
    State& s = S();
    RenderTexture* rt = Graphics::CurrentTarget();
    if (s.viewportSet && s.viewportTarget == rt) return s.viewport;
    s.viewportSet = false;
    return rt ? RectInt{0, 0, rt->width(), rt->height()} : RectInt{};
}

void GL::SetScissor(RectInt r) {
    S().scissor = true;
    S().scissorRect = r;
}
void GL::ClearScissor() { S().scissor = false; }
bool GL::scissorEnabled() { return S().scissor; }
RectInt GL::scissorRect() { return S().scissorRect; }

void GL::Clear(bool clearDepth, bool clearColor, engine::Color background, float depth) {
    RasterTarget target;
    RenderTexture* rt = nullptr;
    if (!Graphics::ResolveTarget(target, rt)) return;
    RectInt area = CurrentViewport();
    if (S().scissor) {
        RectInt sc = S().scissorRect;
        // Overlap of viewport and scissor: a 100 x 100 area at 0,0 and a 50 x 50 scissor at 80,90
        // leave 20 x 10 at 80,90. Rectangles that don't meet give size zero, not a negative one.
        int x0 = std::max(area.x, sc.x), y0 = std::max(area.y, sc.y);
        int x1 = std::min(area.x + area.width, sc.x + sc.width), y1 = std::min(area.y + area.height, sc.y + sc.height);
        area = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    if (clearDepth && !target.depth) {
        // A clear of the whole of an unallocated buffer is only remembered; a part of one needs it.
        const bool whole = area.x <= 0 && area.y <= 0 && area.x + area.width >= rt->width() &&
                           area.y + area.height >= rt->height();
        if (!whole || !rt->ClearUnallocatedDepth(depth)) target.depth = rt->RequireDepth();
    }
    raster::Clear(target, area, clearColor, background, clearDepth, depth);
    rt->MarkContentsChanged();
}

void GL::Begin(int mode) {
    State& s = S();
    // A rejected mode leaves -1 behind, so the Vertex3 and End calls that follow do nothing.
    if (mode != TRIANGLES && mode != TRIANGLE_STRIP && mode != QUADS) {
        Log::Error(Str("GL.Begin: unsupported mode ", mode));
        s.mode = -1;
        return;
    }
    s.mode = mode;
    s.positions.clear();
    s.uvs.clear();
    s.colors.clear();
}

// Stores the uv and colour as they stand now, so TexCoord2 and Color must come before the vertex
// they are meant for. Both carry over to later vertices until set again.
void GL::Vertex3(float x, float y, float z) {
    State& s = S();
    if (s.mode < 0) return;
    s.positions.emplace_back(x, y, z);
    s.uvs.push_back(s.uv);
    s.colors.push_back(s.color);
}

void GL::TexCoord2(float u, float v) { S().uv = {u, v}; }
void GL::Color(engine::Color c) { S().color = Color32(c); }

void GL::End() {
    State& s = S();
    int mode = s.mode;
    // Closed before any return, so a second End without a new Begin draws nothing, even after a
    // missing pass.
    s.mode = -1;
    if (mode < 0) return;
    const BoundPass* pass = Graphics::currentPass();
    if (!pass) {
        Log::Error("GL.End: no pass set (call Material.SetPass first)");
        return;
    }
    int n = static_cast<int>(s.positions.size());
    std::vector<int> idx;
    if (mode == TRIANGLES) {
        // Leftover vertices are dropped: 7 vertices give two triangles, indices 0 to 5.
        for (int i = 0; i + 2 < n; i += 3) idx.insert(idx.end(), {i, i + 1, i + 2});
    } else if (mode == TRIANGLE_STRIP) {
        // Odd triangles swap their first two indices to keep the winding the same: 4 vertices give
        // 0,1,2 and 2,1,3.
        for (int i = 0; i + 2 < n; ++i)
            if (i % 2 == 0)
                idx.insert(idx.end(), {i, i + 1, i + 2});
            else
                idx.insert(idx.end(), {i + 1, i, i + 2});
    } else {
        for (int i = 0; i + 3 < n; i += 4) idx.insert(idx.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    }
    RasterGeometry g;
    g.positions = s.positions.data();
    g.uvs = s.uvs.data();
    g.colors = s.colors.data();
    g.vertexCount = n;
    g.indices = idx.data();
    g.indexCount = static_cast<int>(idx.size());
    Graphics::DrawGeometry(g, Matrix4x4::identity(), *pass);
}

// With viewportSet false the old viewport and target are ignored, and mode -1 shuts out vertices
// until the next Begin.
void GL::Reset() {
    State& s = S();
    s.modelview = s.projection = Matrix4x4::identity();
    s.stack.clear();
    s.viewportSet = false;
    s.scissor = false;
    s.mode = -1;
}
namespace { const ResetEntry reset{"gfx.gl", ResetPhase::Services, &GL::Reset}; }

}  // namespace engine
