// Content tool: writes one plain swatch PNG per colour of a "#"-separated list of hex codes, and
// refreshes a palette data asset from its atlas. Nothing in the app calls it.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "coloring/palettes/PaletteRecords.h"
#include "engine/core/Behaviour.h"

namespace ColoringGames {

class ColorPalleteGenerator : public engine::Behaviour {
public:
    // from the scene content
    int height = 128;
    int width = 128;
    /// A path prefix: swatch i goes to savePath + i + ".png".
    std::string savePath;
    /// Colours as hex digits separated by "#"; a leading "#" gives an empty code 0, which is
    /// reported, so the swatches are then numbered from 1.
    std::string hexCode;
    std::vector<engine::Color> splitColors;
    std::shared_ptr<ColorPaletteListAsset> paletteSco;

    void GenerateColors();
    void UpdateSCO();
};

}  // namespace ColoringGames
