/*
 * Manages the colour and depth storage behind a render target, plus a pool of reusable
 * temporaries. The constructor only settles size and layout; Create, called directly or on first
 * use, allocates one level or a mip chain in the 8-bit or the float store. Release frees
 * everything and blocks creation on first use until Create is called again. Drawing marks the mips
 * dirty, and PrepareForSampling rebuilds them before they are read.
 */
#include "engine/gfx/RenderTexture.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/MipChain.h"
#include "engine/gfx/Texture2D.h"

namespace engine {
namespace {

struct PoolEntry {
    RenderTexturePtr rt;
    bool inUse;
};

std::vector<PoolEntry>& Pool() {
    static std::vector<PoolEntry> pool;
    return pool;
}
// Temporaries taken by the last run are never given back; the pool starts empty.
const ResetEntry reset{"gfx.render-textures", ResetPhase::Services, [] {
    Pool().clear();
    // Clearing the pool destroys only textures nobody else holds, so a target still held, or never
    // pooled, has to be dropped here.
    RenderTexture::active = nullptr;
}};

bool IsFloatFormat(RenderTextureFormat f) {
    return f == RenderTextureFormat::ARGBHalf || f == RenderTextureFormat::ARGBFloat ||
           f == RenderTextureFormat::DefaultHDR;
}

}  // namespace

// Allocates no pixels. Any positive depth request is stored as 24, so 16 and 32 match the same
// pooled textures.
RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : Texture(width, height), _format(format), _depthBits(depth > 0 ? 24 : 0), _float(IsFloatFormat(format)) {
    wrapMode = TextureWrapMode::Clamp;
    if (width < 1 || height < 1 || width > Texture2D::MaxSize || height > Texture2D::MaxSize ||
        static_cast<int64_t>(width) * height > 100'000'000) {
        Log::Error(Str("RenderTexture: invalid size ", width, " x ", height));
        _width = std::clamp(width, 1, Texture2D::MaxSize);
        _height = std::clamp(height, 1, Texture2D::MaxSize);
        while (static_cast<int64_t>(_width) * _height > 100'000'000) _height /= 2;
    }
}

RenderTexture::~RenderTexture() {
    if (active == this) active = nullptr;
    Graphics::ForgetTarget(this);
}

// A second call returns at once and keeps the pixels. useMipMap fixes the level count here, so a
// later change needs Release and another Create. Depth gets only its fill value; RequireDepth
// allocates the buffer.
bool RenderTexture::Create() {
    if (_created) return true;
    TouchContents();
    int levels = useMipMap ? mips::LevelCount(_width, _height) : 1;
    if (_float) {
        _colorF.assign(static_cast<size_t>(levels), {});
        for (int i = 0; i < levels; ++i)
            _colorF[i].assign(static_cast<size_t>(mips::LevelSize(_width, i)) * mips::LevelSize(_height, i),
                              Color::clear());
    } else {
        _color8.assign(static_cast<size_t>(levels), {});
        for (int i = 0; i < levels; ++i)
            _color8[i].assign(static_cast<size_t>(mips::LevelSize(_width, i)) * mips::LevelSize(_height, i),
                              Color32(0, 0, 0, 0));
    }
    _depthFill = 1;
    _created = true;
    _released = false;
    _warnedReleased = false;
    _mipsDirty = false;
    return true;
}

void RenderTexture::Release() {
    // A texture that was never created does not become released, so its first use can still create
    // it.
    if (!_created) return;
    TouchContents();
    _color8.clear();
    _color8.shrink_to_fit();
    _colorF.clear();
    _colorF.shrink_to_fit();
    _depth.clear();
    _depth.shrink_to_fit();
    _depthFill = 1;
    _created = false;
    _released = true;
}

float* RenderTexture::RequireDepth() {
    if (!_created || _depthBits == 0) return nullptr;
    // The new buffer starts from the last recorded clear: after ClearUnallocatedDepth(0.5) the
    // first depth draw finds 0.5 everywhere.
    if (_depth.empty()) _depth.assign(static_cast<size_t>(_width) * _height, _depthFill);
    return _depth.data();
}

bool RenderTexture::ClearUnallocatedDepth(float value) {
    if (!_created || _depthBits == 0 || !_depth.empty()) return false;
    _depthFill = value;
    return true;
}

bool RenderTexture::EnsureCreated() {
    if (_created) return true;
    if (_released) {
        if (!_warnedReleased) {
            Log::Error(Str("RenderTexture", name.empty() ? "" : " '" + name + "'",
                           ": drawing into a released render texture; call Create() first"));
            // Create resets this flag, so a later release can be reported again.
            _warnedReleased = true;
        }
        return false;
    }
    return Create();
}

int RenderTexture::mipmapCount() const {
    if (!_created) return 1;
    return static_cast<int>(_float ? _colorF.size() : _color8.size());
}

TextureLevel RenderTexture::Level(int mip) const {
    if (!_created) return {};
    mip = std::clamp(mip, 0, mipmapCount() - 1);
    int w = mips::LevelSize(_width, mip), h = mips::LevelSize(_height, mip);
    if (_float) return {w, h, nullptr, _colorF[mip].data()};
    return {w, h, _color8[mip].data(), nullptr};
}

void RenderTexture::GenerateMips() {
    // Level 0 counted as changed when it was drawn; the mips only follow it.
    if (!_created) return;
    // Each level is made from the one just before it, so the order must be ascending.
    for (int i = 1; i < mipmapCount(); ++i) {
        int sw = mips::LevelSize(_width, i - 1), sh = mips::LevelSize(_height, i - 1);
        int dw = mips::LevelSize(_width, i), dh = mips::LevelSize(_height, i);
        if (_float)
            mips::Downsample(_colorF[i - 1].data(), sw, sh, _colorF[i].data(), dw, dh);
        else
            mips::Downsample(_color8[i - 1].data(), sw, sh, _color8[i].data(), dw, dh);
    }
    _mipsDirty = false;
}

void RenderTexture::PrepareForSampling() {
    if (!_created && !_released) Create();
    // With autoGenerateMips off the flag stays set and the old mips are sampled until GenerateMips
    // is called.
    if (_mipsDirty && autoGenerateMips && mipmapCount() > 1) GenerateMips();
}

// Matches on exact size, on having depth and on float or 8-bit storage, not on the format itself:
// a request for ARGBFloat can return a texture whose format() is ARGBHalf.
RenderTexturePtr RenderTexture::GetTemporary(int width, int height, int depth, RenderTextureFormat format) {
    bool wantFloat = IsFloatFormat(format);
    int wantDepth = depth > 0 ? 24 : 0;
    for (PoolEntry& e : Pool()) {
        RenderTexture& rt = *e.rt;
        if (!e.inUse && rt.width() == width && rt.height() == height && rt._depthBits == wantDepth &&
            rt._float == wantFloat) {
            e.inUse = true;
            rt.filterMode = FilterMode::Bilinear;
            rt.wrapMode = TextureWrapMode::Clamp;
            if (!rt._created) rt.Create();
            return e.rt;
        }
    }
    auto rt = Make(width, height, depth, format);
    rt->name = "TempBuffer";
    rt->Create();
    Pool().push_back({rt, true});
    return rt;
}

// Only marks the entry free. The caller must stop using its pointer, since GetTemporary may hand
// the same texture to someone else.
void RenderTexture::ReleaseTemporary(const RenderTexturePtr& rt) {
    if (!rt) return;
    for (PoolEntry& e : Pool())
        if (e.rt == rt) {
            e.inUse = false;
            return;
        }
    Log::Warning("RenderTexture.ReleaseTemporary: texture did not come from GetTemporary");
}

void RenderTexture::ReleaseUnusedTemporaries() {
    // A count of 1 means only the pool holds it; a texture given back but still held elsewhere
    // stays.
    std::erase_if(Pool(), [](const PoolEntry& e) { return !e.inUse && e.rt.use_count() == 1; });
}

int RenderTexture::pooledTemporaryCount() { return static_cast<int>(Pool().size()); }

}  // namespace engine
