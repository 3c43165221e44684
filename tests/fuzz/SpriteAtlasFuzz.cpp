// Sprite atlas files: malformed entries are skipped and a texture path that climbs out of the
// atlas's folder is refused, never a crash; every sprite kept lies inside its texture and has a
// finite mesh.
#include <cmath>
#include <vector>
#include "engine/gfx/Png.h"
#include "engine/gfx/SpriteAtlas.h"
#include "engine/gfx/Texture2D.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
constexpr int TextureSide = 64;

bool Finite(engine::Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

void CheckSprites(const engine::SpriteAtlasPtr& atlas) {
    if (!atlas) return;
    for (const engine::SpritePtr& s : atlas->GetSprites()) {
        engine::Rect r = s->rect();
        float tw = float(s->texture()->width()), th = float(s->texture()->height());
        fuzz::Expect(r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.xMax() <= tw && r.yMax() <= th,
                     "a sprite's rect is outside its texture");
        for (engine::Vector2 v : s->vertices()) fuzz::Expect(Finite(v), "a sprite's mesh is not finite");
        for (engine::Vector2 uv : s->uv()) fuzz::Expect(Finite(uv), "a sprite's texture coordinates are not finite");
        fuzz::Expect(std::isfinite(s->pixelsPerUnit()) && s->pixelsPerUnit() > 0, "a sprite's scale is unusable");
        atlas->GetSprite(s->name.substr(0, s->name.size() - 7));  // without "(Clone)"
    }
}

// The atlas file names its texture; one is there for it to find.
void MakeTextureFile() {
    std::vector<engine::Color32> pixels(16, engine::Color32(200, 100, 50, 255));
    std::vector<uint8_t> png;
    fuzz::Expect(engine::png::Encode(pixels.data(), 4, 4, true, png), "cannot encode the atlas texture");
    fuzz::WriteFile(fuzz::ContentFolder() / "atlas.png", png.data(), png.size());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool made = (MakeTextureFile(), true);
    (void)made;
    static const engine::TexturePtr texture =
        engine::Texture2D::Create(TextureSide, TextureSide, engine::TextureFormat::RGBA32, false);
    std::string error;
    CheckSprites(engine::SpriteAtlas::FromJson(fuzz::Text(data, size), texture, error));
    const fuzz::fs::path file = fuzz::ContentFolder() / "fuzz.atlas.json";
    fuzz::WriteFile(file, data, size);
    CheckSprites(engine::SpriteAtlas::LoadFile(file.string(), error));
    return 0;
}
