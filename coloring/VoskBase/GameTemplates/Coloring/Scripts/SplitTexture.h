// coloring/VoskBase/GameTemplates/Coloring/Scripts/SplitTexture.h
// Finds the connected regions of opaque pixels of a picture (most often a FilterTexture copy).
// A pixel is inside when its alpha byte is above the threshold; an instance serves one picture
// and its visited bits only fill up, so a pixel taken by one region is never taken by a later one.
#pragma once
#include <memory>
#include <vector>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/RegionSearch.h"
#include "engine/core/Task.h"
#include "engine/gfx/Texture2D.h"

namespace VoskBase::Core::GameTemplates::Coloring {

class SplitTexture : public RegionFinder {
public:
    /// Reads the pixels once. A null texture is logged and gives an empty picture.
    SplitTexture(const engine::TexturePtr& texture, int threshold);
    /// The same, then AutoSplit, whose result goes to regions.
    SplitTexture(const engine::TexturePtr& texture, RegionList& regions, int threshold);
    /// From pixels already in hand (width * height of them, the texture layout).
    SplitTexture(int width, int height, const std::vector<engine::Color32>& pixels, int threshold);

    /// Every region of more than one pixel, ordered by lowest index.
    RegionList AutoSplit();
    /// The same result over frames, regionsPerFrame regions a frame (kept or dropped); no other
    /// call may use this instance until the task completes. An exception faults the task.
    engine::Task<RegionList> AutoSplitAsync(int regionsPerFrame = 1);
    /// One region grown from (startX, startY), the start pixel first. A start outside the
    /// picture is logged and gives an empty region.
    Region Split(int startX, int startY);

    bool IsValid(int index) const { return _search->IsInside(index); }
};

}  // namespace VoskBase::Core::GameTemplates::Coloring
