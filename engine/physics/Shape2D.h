// A 2D collision shape: box, circle, polygon or edge chain, with its queries.
#pragma once
#include <memory>
#include <vector>
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/physics/Geometry2D.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

/// Coordinates are in whatever space the shape was made in; Transformed moves a shape made in an
/// object's local space into the world. Boxes and polygons are closed outlines read with the
/// even-odd rule, so polygons may be concave and a path inside another is a hole. An edge chain is
/// an open line with no inside: it is hit by rays and touched by other shapes, but never contains a
/// point. Touching counts as overlapping.
class Shape2D {
public:
    enum class Kind { Box, Circle, Polygon, Edges };

    Shape2D() = default;
    /// angle in degrees, counter-clockwise about the centre.
    static Shape2D Box(Vector2 center, Vector2 size, float angle = 0);
    static Shape2D Circle(Vector2 center, float radius);
    static Shape2D Polygon(std::vector<Vector2> points);
    static Shape2D Polygon(std::vector<std::vector<Vector2>> paths);
    static Shape2D Edges(std::vector<Vector2> points);

    /// The shape carried by an object's local-to-world matrix (its x, y part). A circle's radius
    /// grows with the larger of the two axis scales, so it stays a circle.
    Shape2D Transformed(const Matrix4x4& localToWorld) const;

    Kind kind() const { return _kind; }
    Vector2 center() const { return _center; }
    float radius() const { return _radius; }
    const std::vector<Geometry2D::Path>& paths() const { return _paths; }
    const Rect& bounds() const { return _bounds; }
    bool closed() const { return _kind != Kind::Edges; }

    bool OverlapPoint(Vector2 p) const;
    /// Casts a ray up to maxDistance. A ray that starts inside the shape hits at once when
    /// startInside allows it (distance 0), otherwise it finds the way out. A zero direction tests
    /// the origin only: a hit at distance 0 when the shape contains it (and startInside allows).
    bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, RaycastHit2D& hit, bool startInside = true) const;
    static bool Overlaps(const Shape2D& a, const Shape2D& b);

private:
    void ComputeBounds();
    bool PathsOverlap(const Shape2D& other) const;
    bool CircleTouches(Vector2 c, float r) const;

    Kind _kind = Kind::Circle;
    Vector2 _center;
    float _radius = 0;
    std::vector<Geometry2D::Path> _paths;   // boxes and polygons closed; edges one open path
    Rect _bounds;
    // Point tests on long outlines; shared by copies, rebuilt when the shape is moved.
    std::shared_ptr<const Geometry2D::EdgeBands> _bands;
};

}  // namespace engine
