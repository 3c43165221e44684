// coloring/sprite_coloring/BorderPoint.h
#pragma once
#include "engine/core/Vector.h"

namespace LearnToDraw::SpriteColoring::Scripts {

/// A spot near a part's outline that a stroke must pass before the part counts as coloured.
/// Listed per part by the scene content.
struct BorderPoint {
    BorderPoint() = default;
    BorderPoint(engine::Vector3 at) : point(at) {}

    /// World position; z is ignored.
    engine::Vector3 point;

    bool HasBeenPainted() const { return _hasBeenPainted; }
    void SetHasBeenPainted(bool v) { _hasBeenPainted = v; }

    /// Marks the point once a touch comes strictly closer than 0.5 world units; never unmarks.
    void CheckStatus(engine::Vector3 touchPos);
    void Reset() { _hasBeenPainted = false; }

    static constexpr float Tolerance = 0.5f;

private:
    bool _hasBeenPainted = false;
};

}  // namespace LearnToDraw::SpriteColoring::Scripts
