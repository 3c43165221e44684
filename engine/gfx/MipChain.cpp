/*
 * Computes how many mip levels an image has and fills one level from the one above by averaging 2
 * x 2 texels. The caller owns both buffers and gives both sizes; rows are tightly packed, with no
 * padding.
 */
#include "engine/gfx/MipChain.h"

#include <cstddef>

namespace engine::mips {

// The longer side decides: 256 x 64 halves eight times to reach 1, giving 9 levels. Sizes of 1 or
// less give 1.
int LevelCount(int width, int height) {
    int m = width > height ? width : height, n = 1;
    while (m > 1) {
        m >>= 1;
        ++n;
    }
    return n;
}

// Sizes halve rounding down, so an odd last row or column is left out; a side that is already one
// texel wide reads that texel twice.
void Downsample(const Color32* src, int sw, int sh, Color32* dst, int dw, int dh) {
    for (int y = 0; y < dh; ++y) {
        // Clamping to the last row keeps the reads inside the source. With sh = 1, y0 and y1 are
        // both 0; with sh = 5 and dh = 2, rows 0 to 3 are read and row 4 is not.
        int y0 = y * 2 < sh ? y * 2 : sh - 1, y1 = y * 2 + 1 < sh ? y * 2 + 1 : sh - 1;
        const Color32* r0 = src + static_cast<size_t>(y0) * sw;
        const Color32* r1 = src + static_cast<size_t>(y1) * sw;
        Color32* out = dst + static_cast<size_t>(y) * dw;
        for (int x = 0; x < dw; ++x) {
            int x0 = x * 2 < sw ? x * 2 : sw - 1, x1 = x * 2 + 1 < sw ? x * 2 + 1 : sw - 1;
            Color32 a = r0[x0], b = r0[x1], c = r1[x0], d = r1[x1];
            // The sums are made in int, so four values of 255 do not overflow. Adding 2 before the
            // shift rounds to nearest: a sum of 10 gives 3, not 2.
            out[x] = {static_cast<uint8_t>((a.r + b.r + c.r + d.r + 2) >> 2),
                      static_cast<uint8_t>((a.g + b.g + c.g + d.g + 2) >> 2),
                      static_cast<uint8_t>((a.b + b.b + c.b + d.b + 2) >> 2),
                      static_cast<uint8_t>((a.a + b.a + c.a + d.a + 2) >> 2)};
        }
    }
}

void Downsample(const Color* src, int sw, int sh, Color* dst, int dw, int dh) {
    for (int y = 0; y < dh; ++y) {
        int y0 = y * 2 < sh ? y * 2 : sh - 1, y1 = y * 2 + 1 < sh ? y * 2 + 1 : sh - 1;
        const Color* r0 = src + static_cast<size_t>(y0) * sw;
        const Color* r1 = src + static_cast<size_t>(y1) * sw;
        Color* out = dst + static_cast<size_t>(y) * dw;
        for (int x = 0; x < dw; ++x) {
            int x0 = x * 2 < sw ? x * 2 : sw - 1, x1 = x * 2 + 1 < sw ? x * 2 + 1 : sw - 1;
            // Float colours need no rounding term, and values above 1 are kept.
            out[x] = (r0[x0] + r0[x1] + r1[x0] + r1[x1]) * 0.25f;
        }
    }
}

}  // namespace engine::mips
