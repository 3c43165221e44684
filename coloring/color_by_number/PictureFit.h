// coloring/color_by_number/PictureFit.h
//
// Where the numbered picture goes on the game screen and how big its number badges are.
//
// The play area is the camera's view less the screen's own furniture: the top buttons, the
// pencil column down the right edge and the bottom controls, given as insets in world units (the
// screen's world follows its canvas, so reference-screen pixels / 100). The furniture sits in the
// corners, so a screen gives more than one way round it (between the side columns, or between
// the top and bottom rows); the picture takes the one where it comes out largest. Its drawn box
// is scaled, its aspect kept, to the largest size that fits the area less a margin, and centred
// in it; at any window size and orientation. A badge is sized to its spot in screen pixels: its
// diameter fills the spot (so it covers no line where the area allows) between a readable minimum
// and a comfortable maximum; a part too thin for the minimum keeps its badge at the minimum.
#pragma once
#include <vector>
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

namespace _Wombrel::ColorByNumber::Scripts {

struct PlayInsets {
    float left = 0, right = 0, bottom = 0, top = 0;
};

struct PictureFit {
    engine::Vector2 centre;  // where the picture's box centre goes, world units
    float scale = 0;         // the picture's scale against its size at scale 1
};

/// The play area of a view (world rect) less its insets; empty (0 wide or high) when they meet.
engine::Rect PlayArea(const engine::Rect& view, const PlayInsets& insets);

/// Fits a picture whose drawn box at scale 1 is `box` into `area`, leaving `margin` world units on
/// every side. A picture of no size, or an area with no room, gives scale 0.
PictureFit FitPicture(const engine::Rect& area, const engine::Rect& box, float margin);

/// The best fit of the picture over the play areas of the view, one per set of insets (the
/// first wins a tie).
PictureFit FitPicture(const engine::Rect& view, const std::vector<PlayInsets>& areas, const engine::Rect& box, float margin);

/// Screen pixels a number badge may take, across.
inline constexpr float MinBadgePixels = 26;
inline constexpr float MaxBadgePixels = 58;
/// The badge's share of its spot's diameter: the rest is paper between the badge and the lines.
inline constexpr float BadgeFill = 0.9f;

/// A badge's diameter in screen pixels for a spot of that radius in screen pixels.
float BadgeDiameter(float spotRadiusPixels);

}  // namespace _Wombrel::ColorByNumber::Scripts
