// coloring/sprite_coloring/PaintableProgress.h
//
// Estimates what share of a part has been painted: a 51 x 51 grid of sample points over the
// renderer's bounds, kept where they fall inside the part's polygon collider, each marked once a
// brush passes within half its width. Nothing per frame; GenerateGrid must run before the checks.
//
// A grid that keeps no point (no polygon collider, or an outline of fewer than three vertices)
// cannot be measured: GetProgress gives 0 and measured() reads false. Completion of a part never
// waits on this; it uses the border points.
#pragma once
#include <map>
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace LearnToDraw::SpriteColoring::Scripts {

/// The point tests the grid uses.
struct Extensions {
    /// Even-odd crossing count along +x; fewer than three vertices is never inside.
    static bool IsInPolygon(engine::Vector3 testPoint, const std::vector<engine::Vector3>& vertices);
    /// x strictly between a and b, either order.
    static bool IsBetween(float x, float a, float b) { return (x - a) * (x - b) < 0; }
};

class PaintableProgress : public engine::Behaviour {
public:
    /// Exact point values as keys, ordered by x, then y, then z.
    struct PointLess {
        bool operator()(const engine::Vector3& a, const engine::Vector3& b) const {
            if (a.x != b.x) return a.x < b.x;
            if (a.y != b.y) return a.y < b.y;
            return a.z < b.z;
        }
    };
    using Grid = std::map<engine::Vector3, bool, PointLess>;

    // from the scene content
    bool showGrid = false;

    float progress() const { return _progress; }
    /// False until GetProgress has measured a grid with at least one point.
    bool measured() const { return _measured; }
    const Grid& grid() const { return _grid; }
    const std::vector<engine::Vector3>& polyPoints() const { return _polyPoints; }
    engine::Vector3 bl() const { return _bl; }
    engine::Vector3 br() const { return _br; }
    engine::Vector3 tl() const { return _tl; }
    engine::Vector3 tr() const { return _tr; }

    /// Caches the entity's sprite renderer.
    void Setup();
    /// (Re)builds the grid from the polygon collider and the renderer's bounds; all unpainted.
    void GenerateGrid();
    /// Marks every grid point closer than brushScale * 0.5 to worldPos (x and y).
    void CheckProgress(engine::Vector3 worldPos, float brushScale);
    /// Painted share, rounded to two decimals (halves to even); stored in progress. 0 for an
    /// empty grid, which leaves measured() false.
    float GetProgress();

    /// painted / total in single precision, rounded to two decimals in double precision with
    /// halves to even (1 of 8 is 0.12, 7 of 8 is 0.88); 0 when total is 0.
    static float Fraction(size_t painted, size_t total);

    static constexpr int GridSteps = 50;

private:
    float _progress = 0;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Vector3 _bl, _br, _tl, _tr;
    Grid _grid;
    std::vector<engine::Vector3> _polyPoints;
    bool _measured = false;
};

}  // namespace LearnToDraw::SpriteColoring::Scripts
