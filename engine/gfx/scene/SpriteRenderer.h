// Draws a sprite at its transform: the sprite's mesh around its pivot, tinted by color, mirrored
// by flipX / flipY, through "Sprites/Default" unless given another material. The sprite's texture
// is laid over the material as "_MainTex".
#pragma once
#include "engine/gfx/Sprite.h"
#include "engine/gfx/scene/Renderer.h"

namespace engine {

enum class SpriteDrawMode { Simple };

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    SpritePtr sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// Draw only inside, or only outside, the sprite masks that cover this renderer's sorting.
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    /// Off: the material's own "_MainTex" shows (a paint layer's texture) instead of the sprite's.
    bool spriteTextureAsMain = true;

    /// The shared "Sprites/Default" material new sprite renderers start with.
    static const MaterialPtr& defaultMaterial();

    Bounds bounds() const override;
    void Collect(DrawList& out, const CameraView& view) const override;
    void AppendSignature(Signature& s) const override;
    /// The texture shown as "_MainTex" (the sprite's, or the material's when spriteTextureAsMain
    /// is off), so a painted texture damages only the rects it changed.
    bool AppendPartialSignature(Signature& rest, std::shared_ptr<const Texture>& texture,
                                Matrix4x4& texelToLocal) const override;

private:
    void AppendLook(Signature& s, const Texture* except) const;
};

}  // namespace engine
