// toolkit/cameras/ViewFit.h
//
// Where an orthographic camera rests so that a world box is seen whole and as large as it can be
// in the part of the window the screen's furniture (button rows, tool panels: window-pixel rects)
// leaves free. A free area takes one side of each piece of furniture (left of, right of, below or
// above it), so a screen whose furniture sits along two edges offers several ways round it (beside
// a side panel, or under it); the box takes the one where it comes out largest, a margin of
// window pixels round it. Pieces off the window or of no size are no furniture.
#pragma once
#include <vector>
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

namespace ColoringGames {

struct CameraView {
    engine::Vector2 position;  // the camera's x, y
    float orthographicSize = 0;

    friend bool operator==(const CameraView&, const CameraView&) = default;
};

/// The window's free areas round the furniture, in window pixels, largest first; the whole
/// window when there is none.
std::vector<engine::Rect> FreeAreas(engine::Vector2 window, const std::vector<engine::Rect>& furniture);

/// The view that shows `box` (world units) whole in the best of the free areas of a window of
/// that size. A window with no room left for it shows the box whole in the whole window; a box
/// or a window of no size gives orthographic size 0 (no view: keep the camera as it is).
CameraView FitView(const engine::Rect& box, engine::Vector2 window, const std::vector<engine::Rect>& furniture,
                   float marginPixels);

/// The world rect a camera so placed sees on a window of that size.
engine::Rect SeenRect(const CameraView& view, engine::Vector2 window);

}  // namespace ColoringGames
