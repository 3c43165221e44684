// A strip of quads along a polyline, facing the camera, with widths and colours varying along
// its length and optional round caps. Shared by LineRenderer and TrailRenderer.
#pragma once
#include <functional>
#include <vector>
#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/core/Rect.h"
#include "engine/gfx/scene/DrawList.h"
#include "engine/gfx/scene/Gradient.h"
#include "engine/gfx/scene/Renderer.h"

namespace engine {

struct LineStyle {
    /// Width and colour at t, 0 at the first point and 1 at the last (by length).
    std::function<float(float)> width;
    std::function<Color(float)> color;
    int capVertices = 0;
    bool loop = false;
};

/// Appends the strip for world-space points; returns the range (empty below two points).
GeometryRange BuildLine(DrawList& out, const std::vector<Vector3>& points, const LineStyle& style,
                        const CameraView& view);

/// Width going straight from start to end along the line, colour read from the gradient (held by
/// reference: the style must not outlive it).
LineStyle TaperedStyle(float startWidth, float endWidth, const Gradient& colors, int capVertices, bool loop);

/// Builds the strip once and draws it with each of the owner's materials, sorted by its centre.
void CollectLine(DrawList& out, const Renderer& owner, const std::vector<Vector3>& points, const LineStyle& style,
                 const CameraView& view);

/// Box around the points, or the renderer's own bounds when there are none.
Bounds LineBounds(const Renderer& owner, const std::vector<Vector3>& points, float halfWidth);

}  // namespace engine
