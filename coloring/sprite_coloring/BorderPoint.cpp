/*
 * Latches a point as painted by its flat distance to a touch; later touches skip the test.
 */
#include "coloring/sprite_coloring/BorderPoint.h"

#include <cmath>

namespace LearnToDraw::SpriteColoring::Scripts {

void BorderPoint::CheckStatus(engine::Vector3 touchPos) {
    if (_hasBeenPainted) return;
    float dx = point.x - touchPos.x, dy = point.y - touchPos.y;
    // 0.4 away along x marks it, exactly 0.5 does not.
    if (std::sqrt(dx * dx + dy * dy) < Tolerance) _hasBeenPainted = true;
}

}  // namespace LearnToDraw::SpriteColoring::Scripts
