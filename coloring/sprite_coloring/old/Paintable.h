// coloring/sprite_coloring/old/Paintable.h
//
// One paintable part of the older sprite-painting engine (the sticker coloring character, the
// painting game). As the learn-to-draw part it owns a paint buffer and the material that lays it
// over the sprite (PaintableBase), without border points, progress or a lesson.
//
// Rules worth knowing:
// - Setup runs once, when the component is created: the polygon collider (a hand-made one is
//   kept, else one fitted to the sprite's outline), the SaveLoad and LayerHandler companions,
//   the buffer of (TexWidth x texScale) by (TexHeight x texScale) and the material, then a clear.
//   A texScale that is not positive leaves the part without a buffer.
// - Destroyed, it releases only what it made: its buffer and its material. The sprite, its
//   texture and initTexture come from the content and may be shared by other parts, so they
//   stay with their owner.
#pragma once
#include "coloring/sprite_coloring/PaintableBase.h"
#include "engine/gfx/Texture2D.h"

namespace engine {
class PolygonCollider2D;
}  // namespace engine

namespace Old::SpriteColoring {

class SaveLoad;

class Paintable : public LearnToDraw::SpriteColoring::Scripts::PaintableBase {
public:
    engine::Ref<Old::SpriteColoring::SaveLoad> GetSaveLoad() const { return _SaveLoad; }
    engine::Ref<engine::PolygonCollider2D> PolyCollider() const { return _PolyCollider; }

protected:
    void OnCreated() override;

private:
    void Setup();

    engine::Ref<Old::SpriteColoring::SaveLoad> _SaveLoad;
    engine::Ref<engine::PolygonCollider2D> _PolyCollider;
};

}  // namespace Old::SpriteColoring
