// Draws a text layout into a plain coverage image, for simple callers and tests.
#pragma once
#include <cstdint>
#include <vector>
#include "engine/ui/text/TextLayout.h"

namespace engine {

/// Alpha coverage of the layout's rect rounded up to whole pixels (ceil(width) x ceil(height)),
/// rows bottom-up, index x + y * width; glyphs past the rect are clipped. An oversized rect logs
/// an error and gives an empty image.
std::vector<uint8_t> RenderToCoverage(const TextLayout& layout);

}  // namespace engine
