// What a paint manager stamps with: size, colour, shape and how it blends.
#pragma once
#include <memory>
#include "engine/core/Color.h"
#include "engine/gfx/Texture2D.h"

namespace engine {

/// How dabs build up. Both lay each dab over what is there (source-over), so a stroke builds up
/// where its dabs overlap; the pattern tools ask for Additive.
enum class PaintMode { Default, Additive };

struct Brush {
    /// Radius in world units of the painted object (its sprite's pixels per unit turn it into texels).
    float size = 0.1f;
    Color color = Color::black();
    /// Coverage from the texture's alpha; null is the soft round default.
    TexturePtr texture;
    PaintMode mode = PaintMode::Default;

    void SetColor(Color c) { color = c; }
};

/// The one engine-wide brush every paint manager uses while its sharedBrush is on.
Brush& SharedBrush();

/// The soft round texture null Brush::texture stands for.
const TexturePtr& DefaultBrushTexture();

}  // namespace engine
