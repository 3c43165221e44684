// coloring/VoskBase/GameTemplates/Coloring/Scripts/ImageProcessor.h
// The region finder of the single-layer template: a pixel is inside (white) when its red byte is
// above 50. The same search as SplitTexture, with that inside test.
#pragma once
#include <memory>
#include <vector>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/RegionSearch.h"
#include "engine/gfx/Texture2D.h"

namespace VoskBase::Core::GameTemplates::Coloring {

class ImageProcessor : public RegionFinder {
public:
    /// Reads the pixels once. A null texture is logged and gives an empty picture.
    explicit ImageProcessor(const engine::TexturePtr& texture);
    /// The same, then AutoFindAllPixel, whose result goes to regions.
    ImageProcessor(const engine::TexturePtr& texture, RegionList& regions);
    /// From pixels already in hand (width * height of them, the texture layout).
    ImageProcessor(int width, int height, const std::vector<engine::Color32>& pixels);

    /// Every region of more than one pixel, ordered by lowest index.
    RegionList AutoFindAllPixel();
    /// One region grown from (startX, startY), the start pixel first. A start outside the
    /// picture is logged and gives an empty region.
    Region FindContinuousPixels(int startX, int startY);

    bool IsWhitePixel(int index) const { return _search->IsInside(index); }
};

}  // namespace VoskBase::Core::GameTemplates::Coloring
