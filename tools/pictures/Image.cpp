/*
 * Implements the pixel operations of the tools' image type and hands PNG reading, writing and area
 * averaging to the engine. Crop and Downscale return new images and leave the source alone, while
 * Load replaces its contents.
 */
#include "tools/pictures/Image.h"

#include <algorithm>
#include "engine/gfx/Downscale.h"
#include "engine/gfx/Png.h"

namespace pictures {

// Negative sizes become 0. The pixel count reads the members, which works because width and height
// are declared before pixels.
Image::Image(int w, int h, engine::Color32 fill)
    : width(std::max(0, w)), height(std::max(0, h)), pixels(static_cast<size_t>(width) * height, fill) {}

Image Image::Crop(PixelRect r) const {
    // Clamping both edges shortens the result instead of shifting it: x -10 with width 30 keeps
    // columns 0 to 19.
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
    // No visible pixel was met. Otherwise the bounds are inclusive, hence the + 1 below.
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Image Image::Downscale(int w, int h) const {
    // Each side is capped separately, so this never enlarges.
    Image out(std::min(w, width), std::min(h, height));
    if (Empty() || out.Empty()) return out;
    out.pixels = engine::gfx::DownscaleArea(pixels.data(), width, height, out.width, out.height);
    return out;
}

bool Image::Load(const std::string& path, std::string& error) {
    if (!engine::png::LoadFile(path, width, height, pixels, error, engine::png::MaxPixels)) {
        // Keeps size and pixels in agreement after a failed read.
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
