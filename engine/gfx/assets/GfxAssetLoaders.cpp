/*
 * Loads textures, sprites and atlases from files, and shrinks sprite and atlas art on the way in
 * when the screen is smaller than a reference size. The setters store that reference, ArtLoadScale
 * turns it and the current screen into one factor, and ReduceToArtScale resizes a texture in place
 * and returns the ratios its geometry must follow. Plain textures keep their full size. The factor
 * is read at load time, so set the reference before loading the art it should affect.
 */
#include "engine/gfx/assets/GfxAssetLoaders.h"
#include <algorithm>
#include <cmath>
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Reset.h"
#include "engine/gfx/Downscale.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteAtlas.h"
#include "engine/gfx/Texture2D.h"
#include "engine/storage/AtomicFile.h"

namespace engine::gfx {
namespace {

// A zero width or height means no reference, and ArtLoadScale then returns 1. With expand set,
// match is ignored.
struct Reference {
    float width = 0, height = 0, match = 0.5f;
    bool expand = false;
} g_reference;
const ResetEntry reset{"gfx.artReference", ResetPhase::Services, [] { g_reference = {}; }};

// Below this the saving is not worth a second sampling of the art.
constexpr float KeepBakedAbove = 0.95f;

TexturePtr LoadTexture(const AssetLocation& loc, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(loc.file, bytes)) {
        error = "cannot read " + loc.file.string();
        return nullptr;
    }
    // Shipped art is drawn at or below its baked size, so it needs no mip chain.
    auto tex = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
    if (std::string why; !tex->LoadImage(bytes.data(), bytes.size(), why)) {
        error = "not a valid PNG: " + loc.file.string() + ": " + why;
        return nullptr;
    }
    tex->name = loc.name();
    tex->filterMode = FilterMode::Bilinear;
    tex->wrapMode = TextureWrapMode::Clamp;
    return tex;
}

// The sprite of a whole texture, reduced to the art scale with its catalog geometry.
SpritePtr LoadSprite(const AssetLocation& loc, std::string& error) {
    TexturePtr tex = LoadTexture(loc, error);
    if (!tex) return nullptr;
    // Read before the reduction, which changes the texture's own size.
    const float bakedW = float(tex->width()), bakedH = float(tex->height());
    Vector2 scale = ReduceToArtScale(*tex);
    // Pixels per unit shrink with the width, so the sprite keeps its world size: 200 pixels at 100
    // per unit and 100 pixels at 50 both span 2 units.
    Vector4 border(loc.border.x * scale.x, loc.border.y * scale.y, loc.border.z * scale.x, loc.border.w * scale.y);
    SpritePtr s = Sprite::Create(tex, Rect(0, 0, bakedW * scale.x, bakedH * scale.y), loc.pivot,
                                 loc.pixelsPerUnit * scale.x, border);
    if (!s) { error = "cannot make a sprite of " + loc.file.string(); return nullptr; }
    s->name = loc.name();
    s->address = loc.address;
    return s;
}

}  // namespace

void SetArtReference(float width, float height, float matchWidthOrHeight) {
    g_reference = {std::max(width, 0.0f), std::max(height, 0.0f), std::clamp(matchWidthOrHeight, 0.0f, 1.0f), false};
}

void SetArtReferenceExpand(float width, float height) {
    g_reference = {std::max(width, 0.0f), std::max(height, 0.0f), 0.5f, true};
}

float ArtLoadScale() {
    if (g_reference.width <= 0 || g_reference.height <= 0 || Screen::width <= 0 || Screen::height <= 0) return 1;
    // The canvas scaler's mean of the two ratios, in log space.
    const float lw = std::log2(float(Screen::width) / g_reference.width);
    const float lh = std::log2(float(Screen::height) / g_reference.height);
    // A 960x1080 screen against 1920x1080 gives lw = -1 and lh = 0: a match of 0.5 yields 2^-0.5,
    // about 0.71, while expand takes the smaller ratio, 0.5.
    const float scale = g_reference.expand ? std::exp2(std::min(lw, lh)) : std::exp2(lw + (lh - lw) * g_reference.match);
    return std::clamp(scale, 1.0f / 64, 1.0f);
}

Vector2 ReduceToArtScale(Texture2D& texture) {
    const float scale = ArtLoadScale();
    if (scale > KeepBakedAbove) return {1, 1};
    const int w = texture.width(), h = texture.height();
    const int rw = std::max(1, int(std::lround(w * scale))), rh = std::max(1, int(std::lround(h * scale)));
    if (rw >= w && rh >= h) return {1, 1};
    // The reduced copy must exist before Reinitialize resizes the texture it is read from.
    std::vector<Color32> reduced = DownscaleArea(texture.RawPixels(), w, h, rw, rh);
    texture.Reinitialize(rw, rh);
    texture.SetPixels32(reduced);
    texture.Apply(false);
    // The ratios after rounding, not the factor asked for: a width of 101 at 0.5 becomes 51, so x
    // is about 0.505.
    return {float(rw) / float(w), float(rh) / float(h)};
}

void InstallAssetLoaders() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Pictures decode from their file alone, so a list of them is shared out over the workers.
    Assets::RegisterLoader<Texture2D>(LoadTexture, Assets::LoadThread::Any);
    Assets::RegisterLoader<Sprite>(LoadSprite, Assets::LoadThread::Any);
    Assets::RegisterLoader<SpriteAtlas>([](const AssetLocation& loc, std::string& error) -> SpriteAtlasPtr {
        SpriteAtlasPtr atlas = SpriteAtlas::LoadFile(loc.file.string(), error, ReduceToArtScale);
        if (atlas) atlas->name = loc.name();
        return atlas;
    });
}

}  // namespace engine::gfx
