/*
 * Holds a layer's two textures and tracks, in one rect, where they may differ. A pass calls
 * BeginPass with the rect it will write, draws into the write texture, then calls SwapBuffers to
 * make the result readable; swapping only exchanges indices. The pass must write all of its rect,
 * since BeginPass leaves that part out of the copy.
 */
#include "coloring/watercolor/PingPongRT.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include "coloring/watercolor/WatercolorUtils.h"

namespace ColoringGames {

PingPongRT::PingPongRT(int width, int height, engine::Color clearColor, engine::RenderTextureFormat format,
                       engine::FilterMode filterMode, engine::TextureWrapMode wrapMode)
    : _width(width), _height(height) {
    for (auto& b : buffers) b = Utils::CreateRT(width, height, clearColor, format, filterMode, wrapMode);
}

void PingPongRT::SwapBuffers() { std::swap(_read, _write); }

void PingPongRT::ClearRT(int bufferIndex) {
    if (bufferIndex < 0 || bufferIndex > 1) return;
    Utils::ClearRT(buffers[static_cast<size_t>(bufferIndex)], engine::Color::clear());
    _lastRect = FullRect();
}

void PingPongRT::ClearBoth() {
    for (auto& b : buffers) Utils::ClearRT(b, engine::Color::clear());
    // Both textures are now equal, so the next pass has nothing to copy.
    _lastRect = {};
}

void PingPongRT::ReleaseBuffers() {
    for (auto& b : buffers)
        if (b) b->Release();
}

namespace {
// Copies the pixels of stale that lie outside keep, row by row: the pass writes keep itself.
template <class Px>
void CopyOutside(const Px* src, Px* dst, int width, engine::RectInt stale, engine::RectInt keep) {
    const size_t w = static_cast<size_t>(width);
    auto span = [&](int y, int x0, int x1) {
        if (x1 <= x0) return;
        const size_t at = static_cast<size_t>(y) * w + static_cast<size_t>(x0);
        std::memcpy(dst + at, src + at, static_cast<size_t>(x1 - x0) * sizeof(Px));
    };
    for (int y = stale.y; y < stale.y + stale.height; ++y) {
        const int sx0 = stale.x, sx1 = stale.x + stale.width;
        if (y < keep.y || y >= keep.y + keep.height || keep.width <= 0) {
            span(y, sx0, sx1);
            continue;
        }
        span(y, sx0, std::min(sx1, keep.x));
        span(y, std::max(sx0, keep.x + keep.width), sx1);
    }
}
}  // namespace

void PingPongRT::BeginPass(engine::RectInt rect) {
    // The old rect is saved first because it, not the new one, tells what the write texture lacks.
    const engine::RectInt stale = _lastRect;
    _lastRect = rect;
    if (stale.width <= 0 || stale.height <= 0) return;
    if (!GetReadRT()->EnsureCreated() || !GetWriteRT()->EnsureCreated()) return;
    const engine::RenderTexture& from = *GetReadRT();
    engine::RenderTexture& to = *GetWriteRT();
    if (from.isFloat())
        CopyOutside(from.colorBufferF(), to.colorBufferF(), _width, stale, rect);
    else
        CopyOutside(from.colorBuffer8(), to.colorBuffer8(), _width, stale, rect);
}

}  // namespace ColoringGames
