#include "engine/gfx/assets/GfxAssetLoaders.h"
#include "engine/assets/Assets.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteAtlas.h"
#include "engine/gfx/Texture2D.h"
#include "engine/storage/AtomicFile.h"

namespace engine::gfx {
namespace {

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

}  // namespace

void InstallAssetLoaders() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Assets::RegisterLoader<Texture2D>(LoadTexture);
    Assets::RegisterLoader<Sprite>([](const AssetLocation& loc, std::string& error) -> SpritePtr {
        TexturePtr tex = LoadTexture(loc, error);
        if (!tex) return nullptr;
        SpritePtr s = Sprite::Create(tex, Rect(0, 0, float(tex->width()), float(tex->height())), loc.pivot,
                                     loc.pixelsPerUnit, loc.border);
        if (!s) { error = "cannot make a sprite of " + loc.file.string(); return nullptr; }
        s->name = loc.name();
        return s;
    });
    Assets::RegisterLoader<SpriteAtlas>([](const AssetLocation& loc, std::string& error) -> SpriteAtlasPtr {
        SpriteAtlasPtr atlas = SpriteAtlas::LoadFile(loc.file.string(), error);
        if (atlas) atlas->name = loc.name();
        return atlas;
    });
}

}  // namespace engine::gfx
