// coloring/thumbnails/TextureScaler.cpp
#include "coloring/thumbnails/TextureScaler.h"
#include "engine/core/Log.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"

namespace SpriteColoring {

void TextureScaler::scale(engine::Texture2D& tex, int width, int height, engine::FilterMode mode) {
    if (width < 1 || height < 1 || width > engine::Texture2D::MaxSize || height > engine::Texture2D::MaxSize) {
        engine::Log::Error(engine::Str("TextureScaler: cannot scale to ", width, " x ", height));
        return;
    }
    tex.filterMode = mode;
    // The draw samples a copy: the texture is resized below, and a copy of its own with a mip
    // chain lets a texture made without one (as renders read back are) shrink by averaging
    // instead of by skipping texels. Clamped, so the far edge does not bleed into the near one.
    auto source = engine::Texture2D::Create(tex.width(), tex.height(), engine::TextureFormat::RGBA32, true);
    source->SetPixels32(tex.RawPixels(), static_cast<size_t>(tex.width()) * static_cast<size_t>(tex.height()));
    source->Apply(true);
    source->filterMode = mode;
    source->wrapMode = engine::TextureWrapMode::Clamp;

    engine::RenderTexture* previous = engine::RenderTexture::active;
    auto target = engine::RenderTexture::Make(width, height, 0, engine::RenderTextureFormat::ARGB32);
    engine::RenderTexture::active = target.get();
    engine::Graphics::Clear(engine::Color::clear());
    engine::Graphics::Blit(source, target.get());

    tex.Reinitialize(width, height);
    tex.ReadPixels({0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0, true);
    tex.Apply(true);
    engine::RenderTexture::active = previous;
}

}  // namespace SpriteColoring
