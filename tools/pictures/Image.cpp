#include "tools/pictures/Image.h"

#include <algorithm>
#include "engine/gfx/Png.h"

namespace pictures {

Image::Image(int w, int h, engine::Color32 fill)
    : width(std::max(0, w)), height(std::max(0, h)), pixels(static_cast<size_t>(width) * height, fill) {}

Image Image::Crop(PixelRect r) const {
    int x0 = std::clamp(r.x, 0, width), y0 = std::clamp(r.y, 0, height);
    int x1 = std::clamp(r.x + r.width, 0, width), y1 = std::clamp(r.y + r.height, 0, height);
    Image out(x1 - x0, y1 - y0);
    for (int y = y0; y < y1; ++y)
        std::copy_n(&pixels[static_cast<size_t>(x0) + static_cast<size_t>(y) * width], out.width,
                    &out.pixels[static_cast<size_t>(y - y0) * out.width]);
    return out;
}

PixelRect Image::AlphaBounds() const {
    int x0 = width, y0 = height, x1 = -1, y1 = -1;
    for (int y = 0; y < height; ++y) {
        const engine::Color32* row = &pixels[static_cast<size_t>(y) * width];
        for (int x = 0; x < width; ++x) {
            if (row[x].a == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Image Image::Downscale(int w, int h) const {
    Image out(w, h);
    if (Empty() || out.Empty()) return out;
    // Each output pixel averages the source rectangle it covers, with fractional edge weights.
    // Colours are weighted by alpha so transparent pixels do not darken the edges.
    const double sx = static_cast<double>(width) / w, sy = static_cast<double>(height) / h;
    for (int oy = 0; oy < h; ++oy) {
        double fy0 = oy * sy, fy1 = fy0 + sy;
        for (int ox = 0; ox < w; ++ox) {
            double fx0 = ox * sx, fx1 = fx0 + sx;
            double r = 0, g = 0, b = 0, a = 0, area = 0;
            for (int y = static_cast<int>(fy0); y < std::min<double>(fy1, height); ++y) {
                double wy = std::min<double>(y + 1, fy1) - std::max<double>(y, fy0);
                if (wy <= 0) continue;
                for (int x = static_cast<int>(fx0); x < std::min<double>(fx1, width); ++x) {
                    double wx = std::min<double>(x + 1, fx1) - std::max<double>(x, fx0);
                    if (wx <= 0) continue;
                    engine::Color32 p = At(x, y);
                    double wt = wx * wy, pa = p.a * wt;
                    r += p.r * pa;
                    g += p.g * pa;
                    b += p.b * pa;
                    a += pa;
                    area += wt;
                }
            }
            engine::Color32& o = out.At(ox, oy);
            if (a > 0) {
                o.r = static_cast<uint8_t>(std::clamp(r / a + 0.5, 0.0, 255.0));
                o.g = static_cast<uint8_t>(std::clamp(g / a + 0.5, 0.0, 255.0));
                o.b = static_cast<uint8_t>(std::clamp(b / a + 0.5, 0.0, 255.0));
            }
            o.a = static_cast<uint8_t>(std::clamp(area > 0 ? a / area + 0.5 : 0.0, 0.0, 255.0));
        }
    }
    return out;
}

bool Image::Load(const std::string& path, std::string& error) {
    if (!engine::png::LoadFile(path, width, height, pixels, error, engine::png::MaxPixels)) {
        width = height = 0;
        pixels.clear();
        return false;
    }
    return true;
}

bool Image::Save(const std::string& path, bool withAlpha, std::string& error, int level) const {
    return engine::png::SaveFile(path, pixels.data(), width, height, withAlpha, error, level);
}

}  // namespace pictures
