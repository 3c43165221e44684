#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/FilterTexture.h"
#include <utility>
#include "engine/core/Log.h"

namespace VoskBase::Core::GameTemplates::Coloring {
namespace {
bool Near(int p, int c, int tolerance) { return c - tolerance < p && p < c + tolerance; }
}  // namespace

FilterTexture::FilterTexture(const engine::TexturePtr& texture, engine::Color32 color, int tolerance) {
    if (!texture) {
        engine::Log::Error("FilterTexture: no texture");
        return;
    }
    _textureCopy = engine::Texture2D::Create(texture->width(), texture->height(), engine::TextureFormat::RGBA32, false);
    const size_t count = static_cast<size_t>(texture->width()) * static_cast<size_t>(texture->height());
    Filter(std::as_const(*texture).RawPixels(), _textureCopy->RawPixels(), count, color, tolerance);
    _textureCopy->Apply();
}

void FilterTexture::Filter(const engine::Color32* source, engine::Color32* destination, size_t count,
                           engine::Color32 color, int tolerance) {
    for (size_t i = 0; i < count; ++i) {
        const engine::Color32 p = source[i];
        const bool keep = Near(p.r, color.r, tolerance) && Near(p.g, color.g, tolerance) &&
                          Near(p.b, color.b, tolerance) && Near(p.a, color.a, tolerance);
        destination[i] = keep ? p : engine::Color32(0, 0, 0, 0);
    }
}

void FilterTexture::Dispose() { _textureCopy.reset(); }

}  // namespace VoskBase::Core::GameTemplates::Coloring
