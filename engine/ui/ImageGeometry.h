// The meshes of the image types: plain, 9-sliced and filled quads.
#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/ui/UiMesh.h"

namespace engine {

struct ImageGeometry {
    /// Four coordinates of a 9-slice along one axis: outer min, inner min, inner max, outer max.
    struct Slices {
        float x[4], y[4];
    };

    /// Fits a size's aspect inside rect; the spare space is split by the pivot (0.5 centres).
    static Rect PreserveAspect(Rect rect, Vector2 pivot, Vector2 contentSize);
    /// The part of uv that covers a rect of rectSize with content of contentSize at its aspect:
    /// what overflows is cropped, split by the pivot.
    static Rect CoverUv(Rect uv, Vector2 pivot, Vector2 rectSize, Vector2 contentSize);

    /// Borders (left, bottom, right, top) scaled down together on an axis where they are wider
    /// than the rect, so the corners never overlap.
    static Vector4 FitBorders(Vector4 border, Vector2 rectSize);

    /// Nine quads between the position and uv slices; the middle one only with fillCenter.
    static void Sliced(UiMesh& mesh, const Slices& position, const Slices& uv, bool fillCenter, Color32 color);
    /// Position and uv slices of a rect with borders (in rect units) over a sprite's outer and
    /// inner uv rects.
    static void SliceRects(const Rect& rect, Vector4 border, const Rect& outerUv, const Rect& innerUv,
                           Slices& position, Slices& uv);

    /// The share `amount` of the quad from one side. vertical: from the bottom (fromEnd: the top);
    /// else from the left (fromEnd: the right).
    static void FilledLinear(UiMesh& mesh, const Rect& rect, const Rect& uv, bool vertical, bool fromEnd,
                             float amount, Color32 color);
    /// A pie of `amount` of a full turn, starting at origin (0 bottom, 1 right, 2 top, 3 left)
    /// and turning clockwise or not. The angle is measured in the rect's normalized space, so a
    /// quarter always ends on a corner.
    static void FilledRadial(UiMesh& mesh, const Rect& rect, const Rect& uv, int origin, bool clockwise,
                             float amount, Color32 color);

    /// Maps a local point to uv through the slices; false outside them.
    static bool SlicedUv(const Slices& position, const Slices& uv, Vector2 point, Vector2& outUv);
};

}  // namespace engine
