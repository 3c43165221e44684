// A polygon collider made of one or more closed paths; a path inside another is a hole, and paths
// may be concave.
//
// Added to an entity whose sprite renderer has a sprite, it shapes itself from the sprite: the
// alpha outline of the sprite's rect (see AlphaOutline), holes included, in the sprite's local
// units. The outline is followed exactly, never hulled, so the colliders of neighbouring parts of
// a page never overlap and a tap reaches only the part under it. Without a sprite it is a unit
// square. A clone keeps the paths it was copied with.
#pragma once
#include <cstdint>
#include <vector>
#include "engine/gfx/Sprite.h"
#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    /// Alpha above which a sprite's pixel is inside when the collider shapes itself from it.
    static constexpr uint8_t DefaultAlphaThreshold = 127;

    /// Starts as a unit square around the entity.
    PolygonCollider2D();

    /// Replaces the paths by the sprite's alpha outline in its local units (pivot at the origin,
    /// pixels per unit). False, paths unchanged, when no pixel of the rect is above threshold.
    bool ShapeFromSprite(const Sprite& sprite, uint8_t threshold = DefaultAlphaThreshold);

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
    void OnCreated() override;
    Shape2D LocalShape() const override;

private:
    std::vector<std::vector<Vector2>> _paths;
    bool _shaped = false;   // paths given or traced: a clone must not trace again over them
};

}  // namespace engine
