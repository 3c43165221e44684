// Palette data: the colour-name list read from a JSON text, and the colour list sampled from a
// palette atlas whose swatch sprites are named 0, 1, ... in decimal.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/gfx/SpriteAtlas.h"

namespace ColoringGames {

struct ColorInfo {
    std::string hex;
    std::string name;
    std::string rgb;
    template <class V> void Fields(V& v) { v("hex", hex); v("name", name); v("rgb", rgb); }
};

/// {"colorInfo": [{"hex": ..., "name": ..., "rgb": ...}, ...]}
struct AllColor {
    std::vector<ColorInfo> colorInfo;
    template <class V> void Fields(V& v) { v("colorInfo", colorInfo); }
};

/// The colour-name data asset.
struct ColorsInfoAsset {
    AllColor allColorInfo;
    std::shared_ptr<engine::TextAsset> _jsonFile;

    /// allColorInfo := the JSON text of _jsonFile. Text that does not read keeps what the list
    /// had, with a logged error.
    void CacheColors();
};

/// The palette data asset.
struct ColorPaletteListAsset {
    engine::SpriteAtlasPtr spriteAtlas;
    std::vector<engine::Color> colorPaletteList;

    /// Rebuilds colorPaletteList: for i = 0 .. sprite count - 1, the atlas pixel 50 right and 50
    /// up from the lower-left corner of the sprite named i. The atlas texture must be readable;
    /// a missing name or a point outside the texture is logged and skipped.
    void LoadTheColorsFromAtlas();
};

/// Holds a palette for the scene content; no behaviour of its own.
class LoadColorPalette : public engine::Behaviour {
public:
    // from the scene content
    std::shared_ptr<ColorPaletteListAsset> palette;

    void LoadColorsList() {}
};

}  // namespace ColoringGames
