/*
 * Two loaders fill the palette assets, one from JSON text and one by sampling atlas pixels. They
 * treat failure differently: CacheColors replaces its list only after a successful read, while
 * LoadTheColorsFromAtlas empties its list first.
 */
#include "coloring/palettes/PaletteRecords.h"
#include <cmath>
#include "engine/core/Log.h"
#include "engine/gfx/Texture2D.h"
#include "engine/storage/JsonRecord.h"

namespace ColoringGames {
namespace {
// A swatch sprite is sampled this far in from its lower-left corner, clear of its rim.
constexpr float SampleInset = 50;
}  // namespace

void ColorsInfoAsset::CacheColors() {
    if (!_jsonFile) {
        engine::Log::Error("ColorsInfoAsset: no JSON file");
        return;
    }
    auto read = engine::JsonRecord::FromJson<AllColor>(_jsonFile->text);
    if (!read.ok) {
        engine::Log::Error(engine::Str("ColorsInfoAsset: ", _jsonFile->name, " does not read: ", read.error));
        return;
    }
    allColorInfo = std::move(read.value);
}

void ColorPaletteListAsset::LoadTheColorsFromAtlas() {
    // Cleared before the checks, so a missing atlas or unreadable texture leaves an empty list,
    // not the previous palette.
    colorPaletteList.clear();
    if (!spriteAtlas) {
        engine::Log::Error("ColorPaletteListAsset: no sprite atlas");
        return;
    }
    auto* texture = dynamic_cast<engine::Texture2D*>(spriteAtlas->texture().get());
    if (!texture) {
        engine::Log::Error("ColorPaletteListAsset: the atlas has no readable texture");
        return;
    }
    const int count = spriteAtlas->spriteCount();
    for (int i = 0; i < count; ++i) {
        engine::SpritePtr sprite = spriteAtlas->GetSprite(std::to_string(i));
        if (!sprite) {
            engine::Log::Error(engine::Str("ColorPaletteListAsset: the atlas has no sprite ", i));
            // A skipped sprite leaves no gap in the list. If sprite 3 of 0 to 4 is missing, entry
            // 3 holds the colour of sprite 4.
            continue;
        }
        // Our atlases are packed untrimmed, so the rect's offset inside the texture rect is 0.
        const engine::Rect r = sprite->textureRect();
        // A rect starting at (128, 64) is sampled at pixel (178, 114).
        const int x = static_cast<int>(std::trunc(r.x + SampleInset));
        const int y = static_cast<int>(std::trunc(r.y + SampleInset));
        if (x < 0 || y < 0 || x >= texture->width() || y >= texture->height()) {
            engine::Log::Error(engine::Str("ColorPaletteListAsset: sprite ", i, " samples outside the atlas"));
            continue;
        }
        colorPaletteList.push_back(texture->GetPixel(x, y));
    }
}

}  // namespace ColoringGames
