// coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringIndividualPart.h
// A picture whose parts were cut out in advance: the children of the own object are the parts,
// each with its sprite renderer and paint manager, and the last child (the line art) is left as
// it is. Every part is masked by its own sprite, so paint stays inside it; brush and bucket work
// as in PartsColoringBase, the fill grown on the part's own sprite.
//
// The save composes each painted part at its place in the picture (lower part first, the outline
// on top) like the split pictures do; the picture is the last child's sprite, and the outline is
// BorderTexture, derived from that sprite's dark lines when unset. Paths are those of the parallax
// layers: data folder / "SaveFiles" / picture sprite name / UniqueId + ".png".
// _loadComplete marks the end of the set-up; Loading, Loaded and OnLoadingComplete stay untouched.
#pragma once
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/PartsColoringBase.h"
#include "engine/gfx/Material.h"

namespace VoskBase::Core::GameTemplates::Coloring {

class ColoringIndividualPart : public PartsColoringBase {
public:
    /// The shared template material of the shader AlphaMaskPaint, made on the first frame.
    engine::MaterialPtr alphaMaterial;

    engine::Routine SaveTextureToFile();
    void LoadTexture(int width, int height);

    /// Exactly the sprite's pixels: its own texture when the sprite covers all of it, else a new
    /// texture (32-bit RGBA with mipmaps) of the sprite's rectangle.
    static engine::TexturePtr textureFromSprite(const engine::Sprite& sprite);

protected:
    void OnFirstFrame() override;
    void ReadSavedImage(int, int) override {}
    void OnInitBrush(bool bucket) override;

private:
    engine::Routine SetUp();
};

}  // namespace VoskBase::Core::GameTemplates::Coloring
