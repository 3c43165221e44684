/*
 * Picks the place and scale of the picture by fitting its box into each candidate play area and
 * keeping the largest result, and clamps badge widths to a readable range.
 */
#include "coloring/color_by_number/PictureFit.h"

#include <algorithm>

namespace _Wombrel::ColorByNumber::Scripts {

engine::Rect PlayArea(const engine::Rect& view, const PlayInsets& insets) {
    // The max keeps an area whose insets meet at zero width instead of turning it inside out.
    const float x0 = view.xMin() + insets.left, x1 = std::max(x0, view.xMax() - insets.right);
    const float y0 = view.yMin() + insets.bottom, y1 = std::max(y0, view.yMax() - insets.top);
    return engine::Rect::MinMaxRect(x0, y0, x1, y1);
}

PictureFit FitPicture(const engine::Rect& area, const engine::Rect& box, float margin) {
    PictureFit fit{area.center(), 0};
    const float w = area.width - 2 * margin, h = area.height - 2 * margin;
    if (box.width <= 0 || box.height <= 0 || w <= 0 || h <= 0) return fit;
    fit.scale = std::min(w / box.width, h / box.height);
    // The box's own centre may sit off the picture's origin (an item drawn left of its frame's middle).
    fit.centre = area.center() - box.center() * fit.scale;
    return fit;
}

PictureFit FitPicture(const engine::Rect& view, const std::vector<PlayInsets>& areas, const engine::Rect& box, float margin) {
    // This scale of 0 is what the caller gets when no area has room.
    PictureFit best{view.center() - box.center(), 0};
    for (const PlayInsets& insets : areas) {
        const PictureFit fit = FitPicture(PlayArea(view, insets), box, margin);
        if (fit.scale > best.scale) best = fit;
    }
    return best;
}

float BadgeDiameter(float spotRadiusPixels) {
    // A radius of 20 gives 36; 10 gives 18, raised to 26; 40 gives 72, cut to 58.
    return std::clamp(2 * spotRadiusPixels * BadgeFill, MinBadgePixels, MaxBadgePixels);
}

}  // namespace _Wombrel::ColorByNumber::Scripts
