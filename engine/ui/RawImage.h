// A texture (any kind, render textures included) over a rect, showing the region uvRect of it.
#pragma once
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    RawImage() = default;

    std::shared_ptr<Texture> texture;
    /// The region of the texture in uv; wider than 0..1 repeats or clamps by the texture's wrap mode.
    Rect uvRect{0, 0, 1, 1};

    void PopulateMesh(UiMesh& mesh) const override;
    std::shared_ptr<Texture> mainTexture() const override { return texture; }
    /// The rect takes the size of the shown region of the texture, in pixels.
    void SetNativeSize() override;
};

}  // namespace engine
