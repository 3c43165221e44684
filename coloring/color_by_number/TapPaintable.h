// coloring/color_by_number/TapPaintable.h
//
// The overlay of a color-by-number part: an overlay buffer the size of the sprite's texture (or
// of the screen) laid over the sprite through its own copy of the "GlitterTest" material, with the
// brush texture set once the part is colored.
//
// Rules worth knowing:
// - It destroys only what it made: its material copy and its buffer. The sprite renderer, its
//   sprite and the content's initTexture stay; the renderer gets back the material it had.
// - The part's colours show through the sprite renderer's colour (its alpha), which the shader
//   multiplies in, so a part restored as colored shows at alpha 1 with or without the brush
//   texture.
#pragma once
#include <memory>
#include <string>
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Fresh.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/scene/SpriteRenderer.h"

class TapPaintable : public engine::Behaviour {
public:
    static constexpr const char* MaterialName = "GlitterTest";

    // from the scene content
    engine::Color initColor = engine::Color::white();
    std::shared_ptr<engine::Texture> initTexture;
    bool useTexture = false;
    bool useScreenSize = false;
    int texScale = 1;
    bool hideBase = false;
    bool transparent = true;
    std::shared_ptr<engine::Texture> texture;   // the brush texture once colored

    std::string categoryName;
    std::string characterName;

    /// The shared "GlitterTest" material (its shader registered on first use).
    static const engine::MaterialPtr& SharedMaterial();

    const engine::MaterialPtr& Mat() const { return _mat; }
    engine::SpritePtr Sprite() const { return _sprite; }
    const engine::RenderTexturePtr& Buffer() const { return _buffer; }
    engine::SpriteRenderer* Renderer() const { return _renderer.get(); }
    int TexWidth() const { return _texWidth; }
    int TexHeight() const { return _texHeight; }
    int TexScale() const { return texScale; }
    bool Pending() const { return apply; }

    void Setup();
    void ClearBuffer();
    /// Back to the uncolored look: Setup again, nothing pending.
    void MakeItOldAgain();
    /// Asks for the brush texture at the next frame step.
    void ApplyTexture();
    void IsAlreadyColored() {}

    /// Set by a correct tap or a restore: the next frame step sets "_BrushTex".
    bool apply = false;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    engine::Fresh<engine::MaterialPtr> spriteMaterial;
    engine::Fresh<engine::MaterialPtr> _mat;
    engine::Fresh<engine::MaterialPtr> _rendererMaterial;   // what the renderer held before
    engine::Fresh<engine::RenderTexturePtr> _buffer;
    engine::SpritePtr _sprite;
    engine::Ref<engine::SpriteRenderer> _renderer;
    int _texWidth = 0;
    int _texHeight = 0;
};
