// coloring/VoskBase/GameTemplates/Coloring/Scripts/FilterTexture.h
// A copy of a texture that keeps only the pixels close to one colour: a pixel passes when each of
// its four bytes p satisfies c - tolerance < p < c + tolerance (strictly), and is copied whole;
// every other pixel becomes clear. White with tolerance 200 keeps the light opaque fill areas;
// black with tolerance 100 keeps the dark outline.
#pragma once
#include "engine/core/Color.h"
#include "engine/gfx/Texture2D.h"

namespace VoskBase::Core::GameTemplates::Coloring {

class FilterTexture {
public:
    /// Builds and uploads the copy at once: RGBA32, the source's size, no mipmaps. A null source
    /// is logged and leaves no copy.
    FilterTexture(const engine::TexturePtr& texture, engine::Color32 color, int tolerance);
    FilterTexture(const FilterTexture&) = delete;
    FilterTexture& operator=(const FilterTexture&) = delete;

    /// The copy; null after Dispose.
    const engine::TexturePtr& GetTexture() const { return _textureCopy; }
    /// Lets the copy go; it must not be used after this.
    void Dispose();

    /// The same copy as an Indexed8 texture, a quarter of the memory: index 0 is clear and the
    /// kept colours are the palette (the dark lines of a page are a few greys). Pixels of more
    /// than 255 colours kept make an RGBA32 copy instead. Null for a null source (logged).
    static engine::TexturePtr Indexed(const engine::TexturePtr& texture, engine::Color32 color, int tolerance);

    /// The filter itself, for pixels in hand.
    static void Filter(const engine::Color32* source, engine::Color32* destination, size_t count,
                       engine::Color32 color, int tolerance);

private:
    engine::TexturePtr _textureCopy;
};

}  // namespace VoskBase::Core::GameTemplates::Coloring
