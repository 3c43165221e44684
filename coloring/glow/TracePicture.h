// coloring/glow/TracePicture.h
// A library picture as the glow screen's trace: its lines light and softly lit (GlowLines) over
// the screen's night sky, bright enough to follow, while the child's trails stay the brightest
// things on screen and glow over it. The glow pages' default thumbnails are baked with the same
// light, so a card looks like the game it opens.
#pragma once
#include "coloring/pictures/GlowTrace.h"
#include "coloring/pictures/StoredPicture.h"
#include "engine/gfx/Sprite.h"

namespace ColoringGames {

/// The longer side of a trace's texture: the picture is drawn about this size on the 2048 x 1536
/// screen, so the renderer reads about one texel a pixel.
inline constexpr int TraceSide = 1024;

/// The trace's light at TraceSide: lines of a 1536 frame come down to about four texels.
inline Coloring::GlowLook TraceLook() {
    Coloring::GlowLook look;
    look.line = {190, 182, 236, 255};  // a shade under the trails' cores, so a trail over a line still shows
    look.lightAlpha = 0.45f;
    look.lightRadius = 10;
    return look;
}

/// The trace as a sprite: the drawing's box (its ink) with a border the light fits in, its
/// longer side worldSide units, pivot at its centre, so the drawing is centred and as large as
/// worldSide allows; its texture area-averaged to at most TraceSide, then lit; named after the
/// picture.
engine::SpritePtr TraceSprite(const ::Coloring::StoredPicture& picture, float worldSide,
                              const Coloring::GlowLook& look = TraceLook());

}  // namespace ColoringGames
