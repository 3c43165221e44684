// What every texture shares: size, name, filtering, wrapping and a view of its mip levels for sampling.
#pragma once
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

/// One mip level as the sampler reads it: 8-bit or float pixels, or 8-bit indices into a palette
/// of 256 colours (texel i reads palette[index8[i]]); bottom-up rows.
struct TextureLevel {
    int width = 0, height = 0;
    const Color32* rgba8 = nullptr;
    const Color* rgbaf = nullptr;
    const uint8_t* index8 = nullptr;
    const Color32* palette = nullptr;
    bool empty() const { return !rgba8 && !rgbaf && !index8; }
    /// Texel i (x + y * width) of an 8-bit or indexed level.
    Color32 Texel8(size_t i) const { return rgba8 ? rgba8[i] : palette[index8[i]]; }
    /// The texels x0..x1 of row y as colours, into out[0..x1 - x0] (an indexed level's palette
    /// applied); the kernels that read whole rows run on those.
    void ExpandRow(int y, int x0, int x1, Color32* out) const {
        const uint8_t* in = index8 + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int x = x0; x <= x1; ++x) out[x - x0] = palette[in[x]];
    }
    /// The same into scratch; the pointer returned is indexed by texel column, over x0..x1.
    const Color32* ExpandedRow(int y, int x0, int x1, std::vector<Color32>& scratch) const {
        scratch.resize(static_cast<size_t>(std::max(x1 - x0 + 1, 1)));
        if (x1 >= x0) ExpandRow(y, x0, x1, scratch.data());
        return scratch.data() - x0;
    }
};

class Texture {
public:
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    int width() const { return _width; }
    int height() const { return _height; }
    /// 1 / width, 1 / height.
    Vector2 texelSize() const { return {1.0f / static_cast<float>(_width), 1.0f / static_cast<float>(_height)}; }
    virtual int mipmapCount() const = 0;
    /// A level for sampling; empty when the texture has no pixels (a released render texture).
    virtual TextureLevel Level(int mip) const = 0;
    /// Runs on the main thread before a draw reads the texture (render textures refresh mips here).
    virtual void PrepareForSampling() {}

    /// Filtered sample with the texture's own filter and wrap; lod is the mip level wanted
    /// (log2 of texels per pixel), used by mipmapped textures.
    Color Sample(Vector2 uv, float lod = 0.0f) const;

    /// A number that changes whenever the pixels may have changed, so a view can tell that it
    /// still shows what it showed. Every write path counts; writes through a buffer pointer count
    /// from the moment the pointer is taken (write, then Apply, as after SetPixels, when the
    /// pointer is kept across frames). Numbers are never reused, not even by a new texture at the
    /// address of an old one.
    uint64_t contentVersion() const;

    /// The texel rects written between content version `since` and now, when every write in
    /// between said where it wrote (TouchRect); false when any write may have changed pixels
    /// anywhere, or `since` is older than the few versions remembered. Call on the main thread.
    bool ChangedSince(uint64_t since, std::vector<RectInt>& out) const;
    /// Whether its latest change said where it wrote: a view may then follow it by rects.
    bool ChangesByRect() const {
        return !_anywhere.load(std::memory_order_relaxed) && (!_pendingRects.empty() || (!_changes.empty() && !_changes.back().anywhere));
    }

protected:
    Texture(int width, int height) : _width(width), _height(height) {}
    /// Marks the pixels changed; cheap enough for per-pixel setters.
    void TouchContents() const {
        _anywhere.store(true, std::memory_order_relaxed);
        _touched.store(true, std::memory_order_relaxed);
    }
    /// Marks only the pixels of r changed (main thread).
    void TouchRect(RectInt r) const;
    int _width = 0, _height = 0;

private:
    mutable std::atomic<bool> _touched{true};
    mutable std::atomic<bool> _anywhere{true};
    mutable uint64_t _version = 0;
    // Rects written since the version was last read, and what the last few versions changed.
    struct Change {
        uint64_t from = 0, to = 0;
        bool anywhere = true;
        std::vector<RectInt> rects;
    };
    mutable std::vector<RectInt> _pendingRects;
    mutable std::vector<Change> _changes;
};

}  // namespace engine
