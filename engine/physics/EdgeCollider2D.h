// An edge collider: an open line through its points. It has no inside, so it never contains a
// point, but rays hit it and shapes touch it.
#pragma once
#include <vector>
#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
public:
    /// Starts as a unit line along x through the entity.
    EdgeCollider2D() = default;

    const std::vector<Vector2>& points() const { return _points; }
    /// Needs two points: fewer logs an error and changes nothing.
    void SetPoints(std::vector<Vector2> points);

protected:
    Shape2D LocalShape() const override;

private:
    std::vector<Vector2> _points{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
