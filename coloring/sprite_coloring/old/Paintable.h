// coloring/sprite_coloring/old/Paintable.h
//
// One paintable part of the older sprite-painting engine (the sticker coloring character, the
// painting game). As the learn-to-draw part it owns a paint buffer and the material that lays it
// over the sprite, without border points, progress or a lesson.
//
// Rules worth knowing:
// - Setup runs once, when the component is created: the polygon collider (a hand-made one is
//   kept, else one fitted to the sprite's outline), the SaveLoad and LayerHandler companions,
//   the buffer of (TexWidth x texScale) by (TexHeight x texScale) and the material, then a clear.
// - Destroyed, it releases only what it made: its buffer and its material. The sprite, its
//   texture and initTexture come from the content and may be shared by other parts, so they
//   stay with their owner.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"

namespace engine {
class SpriteRenderer;
class PolygonCollider2D;
}  // namespace engine

namespace Old::SpriteColoring {

class SaveLoad;

class Paintable : public engine::Behaviour {
public:
    // from the scene content
    engine::Color initColor = engine::Color::white();
    engine::TexturePtr initTexture;
    bool transparent = true;
    bool useTexture = false;
    bool useScreenSize = false;
    bool hideBase = false;
    int texScale = 1;

    const engine::MaterialPtr& Mat() const { return _Mat; }
    engine::Ref<Old::SpriteColoring::SaveLoad> GetSaveLoad() const { return _SaveLoad; }
    const engine::RenderTexturePtr& Buffer() const { return _Buffer; }
    engine::Ref<engine::SpriteRenderer> Renderer() const { return _Renderer; }
    engine::Ref<engine::PolygonCollider2D> PolyCollider() const { return _PolyCollider; }
    const engine::SpritePtr& Sprite() const { return _Sprite; }
    int TexWidth() const { return _TexWidth; }
    int TexHeight() const { return _TexHeight; }
    int TexScale() const { return texScale; }

    /// Transparent, or initColor; then initTexture copied over it when useTexture. The previous
    /// render target stays active.
    void ClearBuffer();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Setup();

    engine::Fresh<engine::MaterialPtr> _Mat;
    engine::Ref<Old::SpriteColoring::SaveLoad> _SaveLoad;
    engine::Fresh<engine::RenderTexturePtr> _Buffer;
    engine::Ref<engine::SpriteRenderer> _Renderer;
    engine::Ref<engine::PolygonCollider2D> _PolyCollider;
    engine::SpritePtr _Sprite;
    int _TexWidth = 0, _TexHeight = 0;
};

}  // namespace Old::SpriteColoring
