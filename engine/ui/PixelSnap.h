// Where the window's canvases put each graphic: on the pixel grid, moved in whole steps.
//
// Rules:
// - An upright graphic (not turned, whatever its scale) has its translation snapped so the
//   lower-left corner of its meshes falls on a pixel corner. A glide then moves it whole pixels
//   at a time: its art keeps one sub-pixel phase, so the picture resampled for its scale serves
//   every position (ScaledArt), and unscaled art is copied texel for texel.
// - A graphic keeps the placement it was last drawn with until the placement it asks for moves
//   some corner of its meshes by most of a pixel. A slow turn, pulse or bob changes the frame
//   only when it would show, so the frames between draw nothing for it. Once it stops (asks
//   for the same placement twice) it is drawn exactly there.
// - Only the window's own plan settles graphics; canvases drawn into a texture by hand keep
//   their exact placement. Input never sees any of this: hit tests use the real transforms.
// State lives per graphic, by instance id, and goes when a plan no longer holds the graphic.
#pragma once
#include <cstdint>
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"

namespace engine {

class PixelSnap {
public:
    /// The model the graphic `id` is drawn with this frame. `local` spans its meshes (model
    /// space); sx, sy turn canvas units into window pixels.
    static Matrix4x4 Settle(int64_t id, const Matrix4x4& model, const Rect& local, float sx, float sy);
    /// A plan is complete: graphics not settled since the last call are forgotten.
    static void EndPlan();
    /// The farthest any corner of `local` lies between the two placements, in pixels.
    static float Shift(const Matrix4x4& a, const Matrix4x4& b, const Rect& local, float sx, float sy);
    /// Off: every graphic is drawn where its transform puts it (tests compare the two).
    static inline bool enabled = true;
    /// A corner that moved this far (pixels) shows the new placement. Below one, so a whole-pixel
    /// step of a glide always shows.
    static constexpr float Step = 0.9f;
};

}  // namespace engine
