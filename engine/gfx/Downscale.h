// Area-average reduction of an RGBA image, for art decoded larger than it will be shown.
#pragma once
#include <vector>
#include "engine/core/Color.h"

namespace engine::gfx {

/// The image (straight alpha, any row order) reduced to width x height, each target pixel the
/// average of the source area it covers. Colours are weighted by their alpha, so clear texels
/// round a shape do not darken its edge. Sizes not smaller than the source's copy it unchanged.
std::vector<Color32> DownscaleArea(const Color32* pixels, int srcWidth, int srcHeight, int width, int height);

}  // namespace engine::gfx
