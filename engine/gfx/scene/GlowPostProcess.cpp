#include "engine/gfx/scene/GlowPostProcess.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Signature.h"

namespace engine {
namespace {

constexpr int Reduce = 4;

// One box pass of half-width r along rows (stride 1) or columns (stride w), with clamped edges.
void BoxPass(const Color* src, Color* dst, int w, int h, int r, bool horizontal) {
    const int n = horizontal ? w : h, lines = horizontal ? h : w;
    const float inv = 1.0f / static_cast<float>(2 * r + 1);
    for (int line = 0; line < lines; ++line) {
        auto at = [&](int i) -> const Color& {
            i = std::clamp(i, 0, n - 1);
            return horizontal ? src[line * w + i] : src[i * w + line];
        };
        Color sum = Color::clear();
        for (int i = -r; i <= r; ++i) sum = sum + at(i);
        for (int i = 0; i < n; ++i) {
            (horizontal ? dst[line * w + i] : dst[i * w + line]) = sum * inv;
            sum = sum + at(i + r + 1) - at(i - r);
        }
    }
}

}  // namespace

void GlowPostProcess::AppendSignature(Signature& s) const {
    s.Add(enabled());
    s.Add(threshold);
    s.Add(intensity);
    s.Add(radius);
}

void GlowPostProcess::Apply(RenderTexture& rt, RectInt vp) {
    const int tw = rt.width(), th = rt.height();
    int x0 = std::max(vp.x, 0), y0 = std::max(vp.y, 0);
    int x1 = std::min(vp.x + vp.width, tw), y1 = std::min(vp.y + vp.height, th);
    if (x1 <= x0 || y1 <= y0 || intensity <= 0) return;
    Color32* c8 = rt.colorBuffer8();
    Color* cf = rt.colorBufferF();
    if (!c8 && !cf) return;
    const int sw = (x1 - x0 + Reduce - 1) / Reduce, sh = (y1 - y0 + Reduce - 1) / Reduce;
    _small.assign(static_cast<size_t>(sw) * sh, Color::clear());
    _tmp.resize(_small.size());

    // Bright pass per pixel, then reduce, so small bright details still glow. Most pixels are
    // below the threshold and cost one comparison.
    const float knee = std::max(1e-4f, 1.0f - threshold);
    for (int y = y0; y < y1; ++y) {
        Color* cell = _small.data() + static_cast<size_t>((y - y0) / Reduce) * sw;
        for (int x = x0; x < x1; ++x) {
            size_t i = static_cast<size_t>(y) * tw + x;
            Color c = c8 ? Color(c8[i]) : cf[i];
            float b = std::max({c.r, c.g, c.b});
            if (b <= threshold) continue;
            float k = std::min(1.0f, (b - threshold) / knee);
            Color& d = cell[(x - x0) / Reduce];
            d.r += c.r * k;
            d.g += c.g * k;
            d.b += c.b * k;
        }
    }
    for (int sy = 0; sy < sh; ++sy)
        for (int sx = 0; sx < sw; ++sx) {
            int cw = std::min(Reduce, x1 - x0 - sx * Reduce), ch = std::min(Reduce, y1 - y0 - sy * Reduce);
            _small[static_cast<size_t>(sy) * sw + sx] = _small[static_cast<size_t>(sy) * sw + sx] / static_cast<float>(cw * ch);
        }

    int r = std::max(1, static_cast<int>(std::lround(radius / Reduce / 2)));
    for (int pass = 0; pass < 2; ++pass) {
        BoxPass(_small.data(), _tmp.data(), sw, sh, r, true);
        BoxPass(_tmp.data(), _small.data(), sw, sh, r, false);
    }

    // Add back with bilinear upsampling: rows first (into _row), then across; dark rows are skipped.
    _row.resize(static_cast<size_t>(sw));
    const float scale = intensity * 255.0f;
    for (int y = y0; y < y1; ++y) {
        float fy = (static_cast<float>(y - y0) + 0.5f) / Reduce - 0.5f;
        int iy = static_cast<int>(std::floor(fy));
        float ty = fy - static_cast<float>(iy);
        const Color* ra = _small.data() + static_cast<size_t>(std::clamp(iy, 0, sh - 1)) * sw;
        const Color* rb = _small.data() + static_cast<size_t>(std::clamp(iy + 1, 0, sh - 1)) * sw;
        bool any = false;
        for (int sx = 0; sx < sw; ++sx) {
            Color g = ra[sx] * (1 - ty) + rb[sx] * ty;
            _row[sx] = g;
            any = any || g.r + g.g + g.b > 0.5f / 255.0f;
        }
        if (!any) continue;
        for (int x = x0; x < x1; ++x) {
            float fx = (static_cast<float>(x - x0) + 0.5f) / Reduce - 0.5f;
            int ix = static_cast<int>(std::floor(fx));
            float tx = fx - static_cast<float>(ix);
            const Color& a = _row[std::clamp(ix, 0, sw - 1)];
            const Color& b = _row[std::clamp(ix + 1, 0, sw - 1)];
            Color g = a * (1 - tx) + b * tx;
            size_t i = static_cast<size_t>(y) * tw + x;
            if (c8) {
                Color32& d = c8[i];
                d.r = static_cast<uint8_t>(std::min(255, d.r + static_cast<int>(g.r * scale + 0.5f)));
                d.g = static_cast<uint8_t>(std::min(255, d.g + static_cast<int>(g.g * scale + 0.5f)));
                d.b = static_cast<uint8_t>(std::min(255, d.b + static_cast<int>(g.b * scale + 0.5f)));
            } else {
                cf[i].r += g.r * intensity;
                cf[i].g += g.g * intensity;
                cf[i].b += g.b * intensity;
            }
        }
    }
    rt.MarkContentsChanged();
}

}  // namespace engine
