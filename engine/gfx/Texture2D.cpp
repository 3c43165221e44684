/*
 * Keeps a texture's pixels in memory, either as colours per mip level or, for the indexed format,
 * as one byte a texel plus a palette. Allocate sets up the storage for the constructor and
 * Reinitialize, while LoadImage installs decoded pixels itself. Reads go through Level or expand
 * the palette, so callers see colours in both cases. Writes mark the contents changed so that
 * views can notice, and colour writes are refused for indexed textures. A write reaches only the
 * level it names; Apply must follow for the smaller levels to be rebuilt from level 0.
 */
#include "engine/gfx/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/MipChain.h"
#include "engine/gfx/Png.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sampler.h"

namespace engine {
namespace {

// Corrects w and h in place and returns false when it had to, so callers can go on with a usable
// size. A request for 0 x 20000 is first clamped to 1 x 16384; if the area is still over the pixel
// limit, the height alone is halved until it fits.
bool SaneSize(int& w, int& h, const char* who) {
    if (w >= 1 && h >= 1 && w <= Texture2D::MaxSize && h <= Texture2D::MaxSize &&
        static_cast<int64_t>(w) * h <= png::MaxPixels)
        return true;
    Log::Error(Str(who, ": invalid texture size ", w, " x ", h));
    w = std::clamp(w, 1, Texture2D::MaxSize);
    h = std::clamp(h, 1, Texture2D::MaxSize);
    while (static_cast<int64_t>(w) * h > png::MaxPixels) h /= 2;
    return false;
}

// The 16 pixels filled are the whole 4 x 4 level; without a mip chain there is nothing further to
// build.
TexturePtr MakeSolid(Color32 c, const char* name) {
    auto t = Texture2D::Create(4, 4, TextureFormat::RGBA32, false);
    std::fill(t->RawPixels(), t->RawPixels() + 16, c);
    t->name = name;
    return t;
}

}  // namespace

// The base class first receives the size as requested. Allocate then overwrites it with the
// corrected one, so the stored size always matches the storage.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : Texture(width, height), _format(format), _mipChain(mipChain && format != TextureFormat::Indexed8) {
    SaneSize(width, height, "Texture2D");
    Allocate(width, height);
}

// Expects a size already passed by SaneSize and the format already set, since the format decides
// which storage is made. All earlier pixels are lost, and pointers taken from Level, RawPixels or
// RawIndices before this call no longer hold.
void Texture2D::Allocate(int width, int height) {
    TouchContents();
    _width = width;
    _height = height;
    if (indexed()) {
        _mipChain = false;
        // One empty level keeps mipmapCount at 1, so mip 0 passes ValidMip even though the texels
        // are in the indices.
        _levels = std::vector<std::vector<Color32>>(1);
        _indices = std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
        _palette.resize(256);
        // As all indices start at 0, a new indexed texture reads as white with alpha 0, that is,
        // fully transparent.
        for (int i = 0; i < 256; ++i) _palette[static_cast<size_t>(i)] = Color32(255, 255, 255, static_cast<uint8_t>(i));
        return;
    }
    _indices = {};
    _palette = {};
    int count = _mipChain ? mips::LevelCount(width, height) : 1;
    // Made anew, not assigned: assigning would keep each level's old capacity, so a texture made
    // smaller would go on holding its old size.
    _levels = std::vector<std::vector<Color32>>(static_cast<size_t>(count));
    // Fix makes this opaque black for RGB24, which has no alpha to be clear with; other colour
    // formats start transparent.
    Color32 fill = Fix(Color32(0, 0, 0, 0));
    for (int i = 0; i < count; ++i)
        _levels[i].assign(static_cast<size_t>(mips::LevelSize(width, i)) * mips::LevelSize(height, i), fill);
}

// An out-of-range mip is clamped rather than refused, so a sampler may ask for a level past the
// last. The result only points into this texture's storage and must not outlive a resize or a
// load.
TextureLevel Texture2D::Level(int mip) const {
    if (indexed()) return {_width, _height, nullptr, nullptr, _indices.data(), _palette.data()};
    mip = std::clamp(mip, 0, mipmapCount() - 1);
    return {mips::LevelSize(_width, mip), mips::LevelSize(_height, mip), _levels[mip].data(), nullptr};
}

bool Texture2D::ValidMip(int mip, const char* what) const {
    if (mip >= 0 && mip < mipmapCount()) return true;
    Log::Error(Str(what, ": mip level ", mip, " out of range (texture has ", mipmapCount(), ")"));
    return false;
}

// Colour setters must ask this before touching a level: an indexed texture's only level is an
// empty vector, and writing to it would run out of bounds.
bool Texture2D::TakesColours(const char* what) const {
    if (!indexed()) return true;
    Log::Error(Str(what, ": an indexed texture takes indices (RawIndices), not colours"));
    return false;
}

void Texture2D::SetPalette(const Color32* colors, int count) {
    if (!indexed() || !colors || count < 0 || count > 256) {
        Log::Error("SetPalette: the texture is not indexed, or the palette is not 0 to 256 colours");
        return;
    }
    TouchContents();
    // Entries from count on keep their colours: setting 16 leaves indices 16 to 255 as they were.
    std::copy(colors, colors + count, _palette.begin());
}

Color32 Texture2D::GetPixel32(int x, int y, int mip) const {
    if (!ValidMip(mip, "GetPixel")) return {};
    TextureLevel lv = Level(mip);
    // Wrapping uses the size of the chosen level, not of the texture, so x and y are texel
    // positions within that mip.
    x = sampler::WrapIndex(x, lv.width, wrapMode);
    y = sampler::WrapIndex(y, lv.height, wrapMode);
    return lv.Texel8(static_cast<size_t>(y) * lv.width + x);
}

Color Texture2D::GetPixel(int x, int y, int mip) const { return GetPixel32(x, y, mip); }

void Texture2D::SetPixel32(int x, int y, Color32 c, int mip) {
    // Marked before the checks, so even a refused write gives a new content version. The cost is a
    // needless redraw, never a stale view.
    TouchContents();
    if (!ValidMip(mip, "SetPixel") || !TakesColours("SetPixel")) return;
    int w = mips::LevelSize(_width, mip), h = mips::LevelSize(_height, mip);
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    _levels[mip][static_cast<size_t>(y) * w + x] = Fix(c);
}

void Texture2D::SetPixel(int x, int y, Color c, int mip) { SetPixel32(x, y, Color32(c), mip); }

Color Texture2D::GetPixelBilinear(float u, float v, int mip) const {
    if (!ValidMip(mip, "GetPixelBilinear")) return {};
    return sampler::SampleLevel(Level(mip), {u, v}, FilterMode::Bilinear, wrapMode);
}

std::vector<Color32> Texture2D::GetPixels32(int mip) const {
    if (!ValidMip(mip, "GetPixels32")) return {};
    if (indexed()) {
        std::vector<Color32> out(_indices.size());
        for (size_t i = 0; i < out.size(); ++i) out[i] = _palette[_indices[i]];
        return out;
    }
    // This is a copy: changing it does nothing to the texture until it is passed back to
    // SetPixels32.
    return _levels[mip];
}

std::vector<Color> Texture2D::GetPixels(int mip) const {
    if (!ValidMip(mip, "GetPixels")) return {};
    if (indexed()) {
        const std::vector<Color32> c32 = GetPixels32(mip);
        return {c32.begin(), c32.end()};
    }
    return {_levels[mip].begin(), _levels[mip].end()};
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int bw, int bh, int mip) const {
    if (!ValidMip(mip, "GetPixels")) return {};
    int w = mips::LevelSize(_width, mip), h = mips::LevelSize(_height, mip);
    if (x < 0 || y < 0 || bw < 0 || bh < 0 || x + bw > w || y + bh > h) {
        Log::Error(Str("GetPixels: block ", x, ",", y, " ", bw, " x ", bh, " outside the ", w, " x ", h, " texture"));
        return {};
    }
    std::vector<Color> out;
    out.reserve(static_cast<size_t>(bw) * bh);
    // Going through Texel8 lets the same loop serve indexed textures, whose palette is applied per
    // texel.
    const TextureLevel lv = Level(mip);
    for (int j = 0; j < bh; ++j)
        for (int i = 0; i < bw; ++i) out.push_back(lv.Texel8(static_cast<size_t>(y + j) * w + x + i));
    return out;
}

void Texture2D::SetPixels32(const Color32* colors, size_t count, int mip) {
    TouchContents();
    if (!ValidMip(mip, "SetPixels32") || !TakesColours("SetPixels32")) return;
    std::vector<Color32>& lv = _levels[mip];
    if (!colors || count != lv.size()) {
        Log::Error(Str("SetPixels32: ", count, " pixels given for a level of ", lv.size()));
        return;
    }
    std::memcpy(lv.data(), colors, count * sizeof(Color32));
    // The block copy bypasses Fix, so the alpha that RGB24 must read as 255 is restored
    // afterwards.
    if (_format == TextureFormat::RGB24)
        for (Color32& c : lv) c.a = 255;
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors, int mip) {
    SetPixels32(colors.data(), colors.size(), mip);
}

void Texture2D::SetPixels(const std::vector<Color>& colors, int mip) {
    TouchContents();
    if (!ValidMip(mip, "SetPixels") || !TakesColours("SetPixels")) return;
    std::vector<Color32>& lv = _levels[mip];
    if (colors.size() != lv.size()) {
        Log::Error(Str("SetPixels: ", colors.size(), " pixels given for a level of ", lv.size()));
        return;
    }
    for (size_t i = 0; i < lv.size(); ++i) lv[i] = Fix(Color32(colors[i]));
}

// Converts to 8-bit colours first; the block and length checks are left to the overload it calls.
void Texture2D::SetPixels(int x, int y, int bw, int bh, const std::vector<Color>& colors, int mip) {
    std::vector<Color32> c32(colors.begin(), colors.end());
    SetPixels32(x, y, bw, bh, c32, mip);
}

void Texture2D::SetPixels32(int x, int y, int bw, int bh, const std::vector<Color32>& colors, int mip) {
    TouchContents();
    if (!ValidMip(mip, "SetPixels") || !TakesColours("SetPixels")) return;
    int w = mips::LevelSize(_width, mip), h = mips::LevelSize(_height, mip);
    if (x < 0 || y < 0 || bw < 0 || bh < 0 || x + bw > w || y + bh > h ||
        colors.size() != static_cast<size_t>(bw) * bh) {
        Log::Error(Str("SetPixels: block ", x, ",", y, " ", bw, " x ", bh, " with ", colors.size(),
                       " pixels does not fit the ", w, " x ", h, " texture"));
        return;
    }
    // The given pixels are packed bw to a row, while the level is w wide. For a 3 x 2 block at (2,
    // 1) in a level 8 wide, colors[4] has i = 1 and j = 1 and lands at (1 + 1) * 8 + 2 + 1 = 19.
    for (int j = 0; j < bh; ++j)
        for (int i = 0; i < bw; ++i)
            _levels[mip][static_cast<size_t>(y + j) * w + x + i] = Fix(colors[static_cast<size_t>(j) * bw + i]);
}

void Texture2D::Apply(bool updateMipmaps, bool) {
    TouchContents();
    if (!updateMipmaps) return;
    // Each level is made from the one just above it, so the order must run upwards from 1.
    // Anything written directly into a smaller level is overwritten.
    for (int i = 1; i < mipmapCount(); ++i)
        mips::Downsample(_levels[i - 1].data(), mips::LevelSize(_width, i - 1), mips::LevelSize(_height, i - 1),
                         _levels[i].data(), mips::LevelSize(_width, i), mips::LevelSize(_height, i));
}

bool Texture2D::Reinitialize(int width, int height) { return Reinitialize(width, height, _format, _mipChain); }

// False means the size had to be corrected, not that nothing happened: the texture is resized and
// cleared either way.
bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool mipChain) {
    bool ok = SaneSize(width, height, "Texture2D.Reinitialize");
    _format = format;
    _mipChain = mipChain;
    Allocate(width, height);
    return ok;
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes, bool) { return LoadImage(bytes.data(), bytes.size()); }

bool Texture2D::LoadImage(const uint8_t* data, size_t size) {
    std::string error;
    if (LoadImage(data, size, error)) return true;
    Log::Error(Str("LoadImage", name.empty() ? "" : " (" + name + ")", ": ", error));
    return false;
}

// Decodes into locals and checks the size before changing any member, which is what leaves the
// texture intact on failure. The mip setting is kept, so a texture made without a chain stays
// without one, and an indexed texture becomes an ordinary colour texture.
bool Texture2D::LoadImage(const uint8_t* data, size_t size, std::string& error) {
    int w = 0, h = 0;
    bool alpha = false;
    std::vector<Color32> px;
    if (!png::Decode(data, size, w, h, px, error, alpha)) return false;
    if (w > MaxSize || h > MaxSize) {
        error = Str("image ", w, " x ", h, " is larger than ", MaxSize);
        return false;
    }
    TouchContents();
    _format = alpha ? TextureFormat::RGBA32 : TextureFormat::RGB24;
    _width = w;
    _height = h;
    int count = _mipChain ? mips::LevelCount(w, h) : 1;
    _levels.assign(static_cast<size_t>(count), {});
    // The decoded buffer is moved in, not copied, so a large image is not held twice.
    _levels[0] = std::move(px);
    _indices = {};
    _palette = {};
    // The smaller levels only get their size here; Apply fills them, and it needs the room to
    // exist already.
    for (int i = 1; i < count; ++i)
        _levels[i].resize(static_cast<size_t>(mips::LevelSize(w, i)) * mips::LevelSize(h, i));
    Apply(true);
    return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<uint8_t> out;
    if (indexed()) {
        // The expanded copy is a temporary that lives until the call ends, long enough for the
        // encoder to read it.
        png::Encode(GetPixels32().data(), _width, _height, true, out);
        return out;
    }
    png::Encode(_levels[0].data(), _width, _height, hasAlpha(), out);
    return out;
}

void Texture2D::ReadPixels(Rect source, int destX, int destY, bool recalculateMipMaps) {
    if (!TakesColours("ReadPixels")) return;
    RenderTexture* target = Graphics::CurrentTarget();
    if (!target || !target->IsCreated()) {
        Log::Error("ReadPixels: there is no render target to read from");
        return;
    }
    int sx = Mathf::RoundToInt(source.x), sy = Mathf::RoundToInt(source.y);
    int sw = Mathf::RoundToInt(source.width), sh = Mathf::RoundToInt(source.height);
    int tw = target->width(), th = target->height();
    // Being out of bounds is only logged; the part that overlaps both images is still copied
    // below.
    if (sx < 0 || sy < 0 || sx + sw > tw || sy + sh > th || destX < 0 || destY < 0 || destX + sw > _width ||
        destY + sh > _height)
        Log::Error(Str("ReadPixels: reading pixels out of bounds (source ", sx, ",", sy, " ", sw, " x ", sh,
                       " from ", tw, " x ", th, " into ", _width, " x ", _height, " at ", destX, ",", destY, ")"));
    // Shift the rectangle so both ends stay inside their images.
    int x0 = std::max({0, -sx, -destX}), y0 = std::max({0, -sy, -destY});
    // x0 and x1 are offsets within the requested rectangle, shared by source and destination. With
    // sx = -2, sw = 10, destX = 0, a target 100 wide and a texture 6 wide, they become 2 and 6:
    // source columns 0 to 3 go to columns 2 to 5.
    int x1 = std::min({sw, tw - sx, _width - destX}), y1 = std::min({sh, th - sy, _height - destY});
    // With no overlap it returns before marking the contents, so views need not redraw.
    if (x1 <= x0 || y1 <= y0) return;
    TouchContents();
    const Color32* c8 = std::as_const(*target).colorBuffer8();
    const Color* cf = std::as_const(*target).colorBufferF();
    std::vector<Color32>& lv = _levels[0];
    for (int j = y0; j < y1; ++j) {
        Color32* out = lv.data() + static_cast<size_t>(destY + j) * _width + destX;
        size_t srcRow = static_cast<size_t>(sy + j) * tw + sx;
        // A target without an 8-bit buffer is read from its float buffer, one converted pixel at a
        // time.
        if (c8) {
            std::memcpy(out + x0, c8 + srcRow + x0, static_cast<size_t>(x1 - x0) * sizeof(Color32));
        } else {
            for (int i = x0; i < x1; ++i) out[i] = Color32(cf[srcRow + i]);
        }
        if (_format == TextureFormat::RGB24)
            for (int i = x0; i < x1; ++i) out[i].a = 255;
    }
    if (recalculateMipMaps && _mipChain) Apply(true);
}

const TexturePtr& Texture2D::whiteTexture() {
    // Made on first use and kept for the rest of the program; every caller gets the same texture,
    // so a write to it would show everywhere it is drawn.
    static TexturePtr t = MakeSolid({255, 255, 255, 255}, "white");
    return t;
}
const TexturePtr& Texture2D::blackTexture() {
    static TexturePtr t = MakeSolid({0, 0, 0, 255}, "black");
    return t;
}
const TexturePtr& Texture2D::grayTexture() {
    static TexturePtr t = MakeSolid({128, 128, 128, 255}, "grey");
    return t;
}
const TexturePtr& Texture2D::clearTexture() {
    static TexturePtr t = MakeSolid({0, 0, 0, 0}, "clear");
    return t;
}

}  // namespace engine
