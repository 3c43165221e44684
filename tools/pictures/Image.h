// An RGBA image for the content tools, in the engine's texture layout (rows bottom-up,
// index x + y * width), so pixels move to and from engine::png without copies.
#pragma once
#include <string>
#include <vector>
#include "engine/core/Color.h"
#include "engine/gfx/Png.h"

namespace pictures {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;  // y from the bottom row
    bool Empty() const { return width <= 0 || height <= 0; }
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<engine::Color32> pixels;

    Image() = default;
    Image(int w, int h, engine::Color32 fill = {0, 0, 0, 0});

    bool Empty() const { return width <= 0 || height <= 0; }
    engine::Color32& At(int x, int y) { return pixels[static_cast<size_t>(x) + static_cast<size_t>(y) * width]; }
    engine::Color32 At(int x, int y) const { return pixels[static_cast<size_t>(x) + static_cast<size_t>(y) * width]; }

    /// The part of the image inside rect (clamped to the image).
    Image Crop(PixelRect rect) const;
    /// Smallest rectangle holding every pixel with alpha above zero; empty when there is none.
    PixelRect AlphaBounds() const;
    /// Area-average reduction to w x h (no larger than the image); for thumbnails, where a
    /// point sample would break the black lines into dashes.
    Image Downscale(int w, int h) const;

    bool Load(const std::string& path, std::string& error);
    /// At the level shipped art decodes quickest at: the app reads each file on every visit to
    /// its screen, while a few kilobytes more on disk cost nothing.
    bool Save(const std::string& path, bool withAlpha, std::string& error,
              int level = engine::png::FastDecodeLevel) const;
};

}  // namespace pictures
