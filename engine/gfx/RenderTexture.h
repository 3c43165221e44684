// A texture the renderer draws into. Colour is 8-bit RGBA or float RGBA; an optional depth buffer
// (24 requested bits, kept as float). The window's frame buffer is one of these, owned by the host.
// The depth buffer is allocated by the first draw that uses it: most of what the app draws never
// tests or writes depth, and at 2048 x 1536 the buffer is 12 MB.
#pragma once
#include <memory>
#include <vector>
#include "engine/gfx/Texture.h"

namespace engine {

/// ARGB32 and Default are 8-bit RGBA; ARGBHalf, ARGBFloat and DefaultHDR are float RGBA.
enum class RenderTextureFormat { ARGB32, Default, ARGBHalf, ARGBFloat, DefaultHDR };

class RenderTexture;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

class RenderTexture : public Texture {
public:
    /// depth: 0 for none, 16, 24 or 32 for a depth buffer.
    RenderTexture(int width, int height, int depth = 0, RenderTextureFormat format = RenderTextureFormat::Default);
    ~RenderTexture() override;
    static RenderTexturePtr Make(int width, int height, int depth = 0,
                                 RenderTextureFormat format = RenderTextureFormat::Default) {
        return std::make_shared<RenderTexture>(width, height, depth, format);
    }

    /// The current target; null means the window's frame buffer (see Graphics::SetWindowTarget).
    /// A render texture that is destroyed while current resets this to null.
    static inline RenderTexture* active = nullptr;

    /// Allocates the buffers (cleared to transparent black, depth 1). A render texture that was
    /// never created is created on first use; one that was released stays released until Create.
    bool Create();
    /// Frees the buffers. Drawing into a released render texture logs once and draws nothing.
    void Release();
    bool IsCreated() const { return _created; }
    bool wasReleased() const { return _released; }
    /// Creates the texture on first use; false (logged once) for a released one.
    bool EnsureCreated();

    int depth() const { return _depthBits; }
    RenderTextureFormat format() const { return _format; }
    bool isFloat() const { return _float; }
    /// Set before Create. With autoGenerateMips the chain is rebuilt when the texture is next sampled
    /// after being drawn into.
    bool useMipMap = false;
    bool autoGenerateMips = true;
    void GenerateMips();

    int mipmapCount() const override;
    TextureLevel Level(int mip) const override;
    void PrepareForSampling() override;

    // Buffers for the renderer, read-back and the host's present; null unless created. Taking a
    // writable buffer counts as changing the pixels (see contentVersion).
    Color32* colorBuffer8() {
        TouchContents();
        return _created && !_float ? _color8[0].data() : nullptr;
    }
    const Color32* colorBuffer8() const { return _created && !_float ? _color8[0].data() : nullptr; }
    Color* colorBufferF() {
        TouchContents();
        return _created && _float ? _colorF[0].data() : nullptr;
    }
    const Color* colorBufferF() const { return _created && _float ? _colorF[0].data() : nullptr; }
    /// Null until a draw needs it (RequireDepth); until then every depth value is the last
    /// whole-target clear's.
    float* depthBuffer() { return _created && !_depth.empty() ? _depth.data() : nullptr; }
    /// The depth buffer, allocated (holding the value it would have held) if need be; null for a
    /// texture without depth or one not created.
    float* RequireDepth();
    /// Clears all of an unallocated depth buffer to value without allocating it; false when it is
    /// allocated or there is none.
    bool ClearUnallocatedDepth(float value);
    /// Called after anything is drawn into level 0, so mips are known to be stale.
    void MarkContentsChanged() {
        _mipsDirty = true;
        TouchContents();
    }

    /// A pooled texture of that description; contents are whatever its last user left.
    static RenderTexturePtr GetTemporary(int width, int height, int depth = 0,
                                         RenderTextureFormat format = RenderTextureFormat::Default);
    static void ReleaseTemporary(const RenderTexturePtr& rt);
    /// Frees pooled textures nobody holds; the host calls it now and then.
    static void ReleaseUnusedTemporaries();
    static int pooledTemporaryCount();

private:
    RenderTextureFormat _format;
    int _depthBits;
    bool _float;
    bool _created = false;
    bool _released = false;
    bool _warnedReleased = false;
    bool _mipsDirty = false;
    std::vector<std::vector<Color32>> _color8;
    std::vector<std::vector<Color>> _colorF;
    std::vector<float> _depth;
    float _depthFill = 1;  // every depth value while _depth is unallocated
};

}  // namespace engine
