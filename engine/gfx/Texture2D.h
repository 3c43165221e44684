// A texture whose pixels live in memory: read and written by the app's pixel code, drawn by the
// renderer, loaded from and saved to PNG. Pixels are RGBA, straight alpha, rows bottom-up.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "engine/core/Rect.h"
#include "engine/gfx/Texture.h"

namespace engine {

/// ARGB32 is kept as RGBA in memory and behaves exactly like RGBA32. RGB24 drops alpha (reads
/// as 255). RGBAFloat is accepted and kept at 8 bits per channel.
/// Indexed8 keeps one byte a texel, an index into the texture's palette of 256 colours, for art of
/// few colours at a quarter of the memory. The palette starts as white with alpha equal to the
/// index, so by default the texture is an alpha mask drawn in the renderer's colour. It has no mip
/// chain; its texels are written through RawIndices, and the colour setters leave it as it is
/// (logged). Every read (pixels, sampling, drawing, PNG) gives the palette's colours.
enum class TextureFormat { RGBA32, RGB24, ARGB32, RGBAFloat, Indexed8 };

class Texture2D;
using TexturePtr = std::shared_ptr<Texture2D>;

class Texture2D : public Texture {
public:
    /// Largest side we allocate; bigger requests are logged and clamped.
    static constexpr int MaxSize = 16384;

    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);
    static TexturePtr Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                             bool mipChain = true) {
        return std::make_shared<Texture2D>(width, height, format, mipChain);
    }

    TextureFormat format() const { return _format; }
    bool indexed() const { return _format == TextureFormat::Indexed8; }
    bool hasAlpha() const { return _format != TextureFormat::RGB24; }
    bool hasMipChain() const { return _mipChain; }
    int mipmapCount() const override { return static_cast<int>(_levels.size()); }
    TextureLevel Level(int mip) const override;

    /// Outside the texture, coordinates wrap or clamp by wrapMode.
    Color GetPixel(int x, int y, int mip = 0) const;
    Color32 GetPixel32(int x, int y, int mip = 0) const;
    /// Outside the texture nothing is written.
    void SetPixel(int x, int y, Color c, int mip = 0);
    void SetPixel32(int x, int y, Color32 c, int mip = 0);
    /// Bilinear sample at normalized coordinates, whatever the filter mode.
    Color GetPixelBilinear(float u, float v, int mip = 0) const;

    std::vector<Color32> GetPixels32(int mip = 0) const;
    std::vector<Color> GetPixels(int mip = 0) const;
    /// A block; a block reaching outside the level is logged and gives an empty result.
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight, int mip = 0) const;
    /// The whole level; an array of the wrong length is logged and ignored.
    void SetPixels32(const std::vector<Color32>& colors, int mip = 0);
    void SetPixels32(const Color32* colors, size_t count, int mip = 0);
    void SetPixels(const std::vector<Color>& colors, int mip = 0);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors, int mip = 0);
    void SetPixels32(int x, int y, int blockWidth, int blockHeight, const std::vector<Color32>& colors,
                     int mip = 0);

    /// An Indexed8 texture's indices (index x + y * width); null for the other formats.
    uint8_t* RawIndices() {
        TouchContents();
        return indexed() ? _indices.data() : nullptr;
    }
    const uint8_t* RawIndices() const { return indexed() ? _indices.data() : nullptr; }
    /// An Indexed8 texture's 256 colours; null for the other formats.
    const Color32* palette() const { return indexed() ? _palette.data() : nullptr; }
    /// Sets the first count (at most 256) colours of an Indexed8 texture's palette.
    void SetPalette(const Color32* colors, int count);

    /// Direct access to level 0 for pixel loops (index x + y * width); null for Indexed8.
    Color32* RawPixels() {
        TouchContents();
        return indexed() ? nullptr : _levels[0].data();
    }
    const Color32* RawPixels() const { return indexed() ? nullptr : _levels[0].data(); }
    /// The same, for a caller that writes only inside `changed` before the next content
    /// version is read: views of the texture then redraw only that rect (Texture::ChangedSince).
    Color32* RawPixelsFor(RectInt changed) {
        TouchRect(changed);
        return indexed() ? nullptr : _levels[0].data();
    }

    /// Drawing reads the pixels as they are; Apply rebuilds the mip chain from level 0.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    /// New size in place; pixels become transparent black.
    bool Reinitialize(int width, int height);
    bool Reinitialize(int width, int height, TextureFormat format, bool mipChain);

    /// Replaces size and pixels with a PNG's; the format becomes RGB24 for files without alpha,
    /// RGBA32 otherwise. A bad file is logged, returns false and leaves the texture unchanged.
    bool LoadImage(const std::vector<uint8_t>& bytes, bool markNonReadable = false);
    bool LoadImage(const uint8_t* data, size_t size);
    /// As LoadImage, but says why in error instead of logging, for loaders that report it.
    bool LoadImage(const uint8_t* data, size_t size, std::string& error);
    /// Empty on failure (logged).
    std::vector<uint8_t> EncodeToPNG() const;

    /// Copies a rectangle of the current render target (the active render texture, else the
    /// window) into this texture at (destX, destY). Float targets are clamped to 0..1. Whatever
    /// falls outside either image is logged and skipped.
    void ReadPixels(Rect source, int destX, int destY, bool recalculateMipMaps = true);

    /// Shared 4 x 4 textures; never modify them.
    static const TexturePtr& whiteTexture();
    static const TexturePtr& blackTexture();
    static const TexturePtr& grayTexture();
    static const TexturePtr& clearTexture();

private:
    void Allocate(int width, int height);
    Color32 Fix(Color32 c) const { if (_format == TextureFormat::RGB24) c.a = 255; return c; }
    bool ValidMip(int mip, const char* what) const;
    /// False (logged) for an Indexed8 texture, whose texels are not colours.
    bool TakesColours(const char* what) const;

    TextureFormat _format;
    bool _mipChain;
    std::vector<std::vector<Color32>> _levels;  // one empty level for Indexed8
    std::vector<uint8_t> _indices;              // Indexed8 only
    std::vector<Color32> _palette;              // Indexed8 only: 256 colours
};

}  // namespace engine
