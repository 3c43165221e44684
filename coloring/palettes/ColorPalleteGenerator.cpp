/*
 * Cuts hexCode into codes, parses each into the splitColors slot of the same index and saves a
 * filled image for it under that index. A code that does not parse is logged and leaves a gap in
 * the numbering. Refreshing the palette asset is a separate call that does not depend on the
 * images.
 */
#include "coloring/palettes/ColorPalleteGenerator.h"
#include <vector>
#include "engine/core/Log.h"
#include "engine/gfx/Png.h"

namespace ColoringGames {
namespace {
// Extra digits (an alpha pair) are cut off: swatches are opaque.
constexpr size_t HexDigits = 6;

// Starts with one empty code, so "#FF0000#00FF00" gives "", "FF0000" and "00FF00", and empty text
// gives a single empty code.
std::vector<std::string> SplitAtHash(const std::string& text) {
    std::vector<std::string> codes(1);
    for (char c : text) {
        if (c == '#') codes.emplace_back();
        else codes.back() += c;
    }
    return codes;
}
}  // namespace

void ColorPalleteGenerator::GenerateColors() {
    const std::vector<std::string> codes = SplitAtHash(hexCode);
    splitColors.assign(codes.size(), engine::Color{});
    for (size_t i = 0; i < codes.size(); ++i) {
        std::string code = codes[i].substr(0, HexDigits);
        if (!engine::Color::TryParseHtmlString(("#" + code).c_str(), splitColors[i])) {
            engine::Log::Info(engine::Str("Can't parse ", i, " string of value: ", code));
            continue;
        }
        // Tested before the casts below, where a negative size would turn into a huge one.
        if (width <= 0 || height <= 0) {
            engine::Log::Error(engine::Str("ColorPalleteGenerator: swatch size ", width, " x ", height));
            return;
        }
        std::vector<engine::Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height),
                                            engine::Color32(splitColors[i]));
        std::string error;
        const std::string path = savePath + std::to_string(i) + ".png";
        if (!engine::png::SaveFile(path, pixels.data(), width, height, false, error))
            engine::Log::Error(engine::Str("ColorPalleteGenerator: ", path, ": ", error));
    }
}

void ColorPalleteGenerator::UpdateSCO() {
    if (paletteSco) paletteSco->LoadTheColorsFromAtlas();
}

}  // namespace ColoringGames
