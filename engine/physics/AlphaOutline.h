// Traces the pixel boundary of the opaque pixels of an image block into closed paths, for
// colliders that follow a sprite's outline. Pixels are 4-connected, as the region finders count
// them: two pixels that touch only at a corner belong to different paths, which meet at that
// corner and nowhere else. A path runs along pixel edges, so it never leaves its pixels'
// boundary, and the paths of two disjoint pixel sets never overlap.
#pragma once
#include <cstdint>
#include <vector>
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

namespace engine::AlphaOutline {

using Path = std::vector<Vector2Int>;

/// Paths around the pixels of block whose alpha is above threshold, in pixel corner coordinates
/// from the block's bottom-left corner: outer paths counter-clockwise, holes clockwise, a vertex
/// only where the path turns. pixels are width x height, bottom row first; a block
/// reaching outside width x height is clipped to it.
std::vector<Path> Trace(const Color32* pixels, int width, int height, RectInt block, uint8_t threshold);

}  // namespace engine::AlphaOutline
