/*
 * Builds a blurred alpha mask in a float buffer and writes it out as a white texture. Make copies
 * the source alpha into the middle of a zero-filled, padded buffer, runs BoxPass over rows and
 * columns three times, then converts to bytes. The padding must exist before the blur, since that
 * is where the soft edge spreads.
 */
#include "engine/ui/ShadowMask.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// One box pass along rows (stride 1) or columns (stride w), radius r, in place.
void BoxPass(std::vector<float>& a, int w, int h, int r, bool rows) {
    int n = rows ? w : h, lines = rows ? h : w;
    std::vector<float> line(static_cast<size_t>(n)), out(static_cast<size_t>(n));
    float inv = 1.0f / static_cast<float>(2 * r + 1);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float& {
            return rows ? a[static_cast<size_t>(i) + static_cast<size_t>(l) * w]
                        : a[static_cast<size_t>(l) + static_cast<size_t>(i) * w];
        };
        for (int i = 0; i < n; ++i) line[static_cast<size_t>(i)] = at(i);
        float sum = 0;
        auto get = [&](int i) { return i < 0 || i >= n ? 0.0f : line[static_cast<size_t>(i)]; };
        for (int i = -r; i <= r; ++i) sum += get(i);
        for (int i = 0; i < n; ++i) {
            out[static_cast<size_t>(i)] = sum * inv;
            // Slides the window from i-r..i+r to the next pixel. It reads the untouched copy in
            // line, as blurred values would corrupt the sum.
            sum += get(i + r + 1) - get(i - r);
        }
        for (int i = 0; i < n; ++i) at(i) = out[static_cast<size_t>(i)];
    }
}

}  // namespace

TexturePtr ShadowMask::Make(const Texture2D* source, RectInt region, int pad, float radius) {
    int sw = std::max(1, region.width), sh = std::max(1, region.height);
    pad = std::max(0, pad);
    int w = sw + 2 * pad, h = sh + 2 * pad;
    std::vector<float> a(static_cast<size_t>(w) * h, 0.0f);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) {
            float v = source ? source->GetPixel32(region.x + x, region.y + y).a / 255.0f : 1.0f;
            a[static_cast<size_t>(x + pad) + static_cast<size_t>(y + pad) * w] = v;
        }
    // Three box passes come close to a gaussian.
    int r = radius > 0 ? std::max(1, static_cast<int>(std::lround(radius / 3.0f))) : 0;
    // Each pass spreads alpha by r pixels. A radius of 8 gives r = 3, so three passes reach 9
    // pixels; a radius of 0 keeps the hard edge.
    if (r > 0)
        for (int i = 0; i < 3; ++i) {
            BoxPass(a, w, h, r, true);
            BoxPass(a, w, h, r, false);
        }
    TexturePtr t = Texture2D::Create(w, h, TextureFormat::RGBA32, false);
    t->name = "Shadow mask";
    // Clamping keeps bilinear sampling at the border from blending in the opposite edge.
    t->wrapMode = TextureWrapMode::Clamp;
    t->filterMode = FilterMode::Bilinear;
    Color32* px = t->RawPixels();
    // The running sum can drift slightly outside 0..1, which would wrap around in a byte without
    // the clamp.
    for (size_t i = 0; i < a.size(); ++i)
        px[i] = Color32(255, 255, 255, static_cast<uint8_t>(std::lround(std::clamp(a[i], 0.0f, 1.0f) * 255)));
    return t;
}

}  // namespace engine
