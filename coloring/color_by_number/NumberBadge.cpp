/*
 * Turns a spot's radius into screen pixels, takes the badge width from BadgeDiameter, and divides
 * by the art's own pixel width.
 */
#include "coloring/color_by_number/NumberBadge.h"

#include "coloring/color_by_number/PictureFit.h"
#include "engine/core/Transform.h"

namespace _Wombrel::ColorByNumber::Scripts {

void NumberBadge::Fit(float pixelsPerPartUnit) {
    if (pixelsPerPartUnit <= 0 || side <= 0) return;
    const float scale = BadgeDiameter(spotRadius * pixelsPerPartUnit) / (side * pixelsPerPartUnit);
    transform()->SetLocalScale({scale, scale, 1});
}

}  // namespace _Wombrel::ColorByNumber::Scripts
