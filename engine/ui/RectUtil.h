// Conversions between screen pixels and rect spaces.
//
// Screen-space canvases lay their world space out in screen pixels (origin bottom left), so a
// screen point is a ray along +z through (x, y) that meets a rect's plane; a rect turned edge-on
// to the screen is never hit.
#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

namespace engine {

class RectTransform;

struct RectUtil {
    /// The point in the rect's local space (relative to its pivot); false when the ray misses
    /// the rect's plane or there is no rect.
    static bool ScreenToLocal(const RectTransform* rect, Vector2 screenPoint, Vector2& local);
    /// Inside the rect, edges included.
    static bool ContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);
    /// The smallest screen rectangle holding the rect's corners.
    static Rect ScreenBounds(const RectTransform* rect);
    /// A world point of a screen-space canvas to screen pixels.
    static Vector2 WorldToScreen(Vector3 world) { return {world.x, world.y}; }
};

}  // namespace engine
