// coloring/sprite_coloring/PaintableBase.h
//
// What a paintable part is in both sprite-painting engines: the paint buffer the brushes draw
// into, sized by the part's sprite texture (or the screen) times texScale, and the material that
// lays it over the sprite. Each engine's Paintable adds its collider and companions in its own
// Setup and then calls SizeBuffer and MakeBuffer.
//
// Rules worth knowing:
// - With useScreenSize the buffer has the screen's size and the part is stretched over the main
//   camera's view.
// - Destroyed, a part releases only what it made: its buffer and its material. The sprite, its
//   texture and initTexture come from the content and may be shared by other parts.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sprite.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace LearnToDraw::SpriteColoring::Scripts {

class PaintableBase : public engine::Behaviour {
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
    const engine::RenderTexturePtr& Buffer() const { return _Buffer; }
    engine::Ref<engine::SpriteRenderer> Renderer() const { return _Renderer; }
    const engine::SpritePtr& Sprite() const { return _Sprite; }
    int TexWidth() const { return _TexWidth; }
    int TexHeight() const { return _TexHeight; }
    int TexScale() const { return texScale; }

    /// Transparent, or initColor; then initTexture copied over it when useTexture. The previous
    /// render target stays active.
    void ClearBuffer();

protected:
    void OnLateFrame() override;
    void OnDestroyed() override;

    /// Takes the sprite renderer on this entity and its sprite.
    void TakeRenderer();
    /// TexWidth and TexHeight from the screen or the sprite's texture (stretching the part over
    /// the main camera's view with useScreenSize); false when either comes out empty.
    bool SizeBuffer();
    /// Logs that the part has nothing to size its buffer by.
    void NoBufferSize() const;
    /// Makes the buffer of (TexWidth x texScale) by (TexHeight x texScale), the material over the
    /// sprite, gives the material to the renderer and clears the buffer.
    void MakeBuffer();

    engine::Fresh<engine::MaterialPtr> _Mat;
    engine::Fresh<engine::RenderTexturePtr> _Buffer;
    engine::Ref<engine::SpriteRenderer> _Renderer;
    engine::SpritePtr _Sprite;
    int _TexWidth = 0, _TexHeight = 0;
};

}  // namespace LearnToDraw::SpriteColoring::Scripts
