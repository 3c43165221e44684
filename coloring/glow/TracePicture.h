// coloring/glow/TracePicture.h
// A library picture as the glow screen's trace: its lines in a soft light colour over the screen's
// night sky, so the child's trails are the brightest things on screen and glow over it.
#pragma once
#include <vector>
#include "coloring/pictures/StoredPicture.h"
#include "engine/core/Color.h"
#include "engine/gfx/Sprite.h"

namespace ColoringGames {

/// The longer side of a trace's texture: the picture is drawn about this size on the 2048 x 1536
/// screen, so the renderer reads about one texel a pixel.
inline constexpr int TraceSide = 1024;

struct TraceLook {
    engine::Color32 line{130, 122, 190, 255};
};

/// Every pixel of the picture: clear where the line art is paper, the line colour where it is ink,
/// its cover the line art's darkness so edges stay smooth. Rows bottom-up as the library's.
std::vector<engine::Color32> TracePixels(const ::Coloring::StoredPicture& picture, const TraceLook& look = {});

/// The trace as a sprite whose longer side is worldSide units, pivot at the centre, its texture
/// area-averaged down to TraceSide when the picture is bigger; named after the picture.
engine::SpritePtr TraceSprite(const ::Coloring::StoredPicture& picture, float worldSide, const TraceLook& look = {});

}  // namespace ColoringGames
