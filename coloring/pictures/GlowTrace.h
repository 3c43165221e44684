// coloring/pictures/GlowTrace.h
//
// A picture's line art as the glow game shows it: light lines, softly lit, on clear, so whatever
// dark ground is under them shows through. The game draws its trace this way and the bake writes
// the glow pages' default thumbnails the same way, so a card looks like the game it opens.
//
// The line art is the library's: 8-bit grey, rows bottom-up, 0 ink and 255 paper. The light is
// a blur of the ink, under the line; both are straight-alpha RGBA, clear where there is neither.
#pragma once
#include <cstdint>
#include <vector>
#include "engine/core/Color.h"
#include "engine/core/Rect.h"

namespace Coloring {

struct GlowLook {
    engine::Color32 line{238, 234, 255, 255};   // the line itself, near white
    engine::Color32 light{170, 140, 255, 255};  // the light round it
    float lightAlpha = 0.6f;                    // the light's cover right at the line
    float lightRadius = 6;                      // pixels the light reaches, about
    int widen = 0;                              // pixels the line is thickened by on each side
};

/// Every pixel of a w x h line art, lit as look says.
std::vector<engine::Color32> GlowLines(const std::vector<uint8_t>& line, int w, int h, const GlowLook& look);

/// Pixels from the art's edge that hold no line of the drawing: a composed page outlines its
/// frame (5 pixels of ink all round), and an item keeps clear of its frame's edge.
inline constexpr int GlowFrameBand = 8;

/// The line art without the frame round its edge (GlowFrameBand), so the trace is the drawing
/// alone, with no box round it.
std::vector<uint8_t> WithoutFrame(std::vector<uint8_t> line, int w, int h);

/// The box of a w x h line art's ink (its pixels darker than half); the whole art when it has none.
engine::RectInt InkBox(const std::vector<uint8_t>& line, int w, int h);

/// The share of the side a glow thumbnail leaves empty on each side of the drawing.
inline constexpr float GlowThumbnailMargin = 0.06f;

/// A side x side thumbnail: the drawing's box (its ink, the frame left out) centred and as large as fits less the
/// margin, its aspect kept, lit as look says (look's sizes in thumbnail pixels). A line art with
/// no ink gives the whole of it. Rows bottom-up.
std::vector<engine::Color32> GlowThumbnail(const std::vector<uint8_t>& line, int w, int h, int side, const GlowLook& look);

}  // namespace Coloring
