// A polygon collider made of one or more closed paths; a path inside another is a hole, and paths
// may be concave.
#pragma once
#include <vector>
#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    /// Starts as a unit square around the entity.
    PolygonCollider2D();

    int pathCount() const { return static_cast<int>(_paths.size()); }
    /// An empty path when out of range.
    std::vector<Vector2> GetPath(int index) const;
    /// Replaces path index; index == pathCount() adds one. A path needs three points: a shorter
    /// one or a bad index logs an error and changes nothing.
    void SetPath(int index, std::vector<Vector2> points);
    /// Leaves only the given points as the one path.
    void SetPoints(std::vector<Vector2> points);
    /// The points of the first path.
    std::vector<Vector2> points() const { return GetPath(0); }
    /// Drops paths beyond count (no effect when count is larger).
    void SetPathCount(int count);

protected:
    Shape2D LocalShape() const override;

private:
    std::vector<std::vector<Vector2>> _paths;
};

}  // namespace engine
