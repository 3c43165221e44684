/*
 * Shrinks an image by averaging the source area under each target pixel, one axis at a time. Taps
 * turns an axis into spans of source texels with weights, and DownscaleArea builds one list for
 * columns and one for rows. A source row is reduced across, then added with its row weight to the
 * running sum of the target row. The sums carry colour times alpha, so the division by summed
 * alpha waits until a target row is complete.
 */
#include "engine/gfx/Downscale.h"
#include <algorithm>
#include <cmath>

namespace engine::gfx {
namespace {

// Which source texels a target texel covers along one axis, and by how much of each.
struct Tap {
    int first = 0;
    std::vector<float> weights;
};

// Going from 5 texels to 2, step is 2.5: target 0 takes texels 0 to 2 at 0.4, 0.4, 0.2 and target
// 1 takes texels 2 to 4 at 0.2, 0.4, 0.4. Texel 2 is shared, and the weights of a target sum to 1
// up to rounding.
std::vector<Tap> Taps(int src, int dst) {
    std::vector<Tap> taps(static_cast<size_t>(dst));
    const double step = static_cast<double>(src) / dst;
    for (int i = 0; i < dst; ++i) {
        const double a = i * step, b = (i + 1) * step;
        Tap& t = taps[static_cast<size_t>(i)];
        t.first = static_cast<int>(std::floor(a));
        // ceil(b) - 1 leaves out a texel the span merely touches at its end; the min holds the
        // index inside the image if b rounds above src.
        const int last = std::min(src - 1, static_cast<int>(std::ceil(b)) - 1);
        for (int s = t.first; s <= last; ++s) {
            const double cover = std::min<double>(b, s + 1) - std::max<double>(a, s);
            t.weights.push_back(static_cast<float>(cover / step));
        }
    }
    return taps;
}

}  // namespace

std::vector<Color32> DownscaleArea(const Color32* pixels, int srcWidth, int srcHeight, int width, int height) {
    const size_t count = static_cast<size_t>(srcWidth) * static_cast<size_t>(srcHeight);
    if (width >= srcWidth && height >= srcHeight) return std::vector<Color32>(pixels, pixels + count);
    // An axis asked to grow stays at its source size, so the result has the clamped dimensions.
    width = std::clamp(width, 1, srcWidth);
    height = std::clamp(height, 1, srcHeight);
    const std::vector<Tap> across = Taps(srcWidth, width), downTaps = Taps(srcHeight, height);

    // Each target row sums its source rows, each reduced across first, premultiplied. A source row
    // on the boundary of two target rows is reduced twice; that costs less than holding them all.
    std::vector<float> row(static_cast<size_t>(width) * 4), sum(row.size());
    std::vector<Color32> result(static_cast<size_t>(width) * static_cast<size_t>(height));
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
    for (int y = 0; y < height; ++y) {
        const Tap& down = downTaps[static_cast<size_t>(y)];
        std::fill(sum.begin(), sum.end(), 0.0f);
        for (size_t k = 0; k < down.weights.size(); ++k) {
            const Color32* in = pixels + (static_cast<size_t>(down.first) + k) * static_cast<size_t>(srcWidth);
            for (int x = 0; x < width; ++x) {
                const Tap& t = across[static_cast<size_t>(x)];
                float r = 0, g = 0, b = 0, a = 0;
                for (size_t j = 0; j < t.weights.size(); ++j) {
                    const Color32 c = in[t.first + static_cast<int>(j)];
                    const float wa = t.weights[j] * c.a;
                    r += wa * c.r;
                    g += wa * c.g;
                    b += wa * c.b;
                    a += wa;
                }
                float* p = row.data() + static_cast<size_t>(x) * 4;
                p[0] = r;
                p[1] = g;
                p[2] = b;
                p[3] = a;
            }
            const float w = down.weights[k];
            for (size_t i = 0; i < sum.size(); ++i) sum[i] += w * row[i];
        }
        Color32* out = result.data() + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const float* p = sum.data() + static_cast<size_t>(x) * 4;
            // Opaque red 255 and a clear texel at half weight each sum to 32512.5 over 127.5,
            // which gives red 255 at alpha 128. Zero alpha takes the clear branch, as there is
            // nothing to divide by.
            out[x] = p[3] <= 0 ? Color32(0, 0, 0, 0) : Color32(byte(p[0] / p[3]), byte(p[1] / p[3]), byte(p[2] / p[3]), byte(p[3]));
        }
    }
    return result;
}

}  // namespace engine::gfx
