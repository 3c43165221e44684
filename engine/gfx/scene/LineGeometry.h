// A strip of quads along a polyline, facing the camera, with widths and colours varying along
// its length and optional round caps. Shared by LineRenderer and TrailRenderer.
#pragma once
#include <functional>
#include <vector>
#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/gfx/scene/DrawList.h"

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

}  // namespace engine
