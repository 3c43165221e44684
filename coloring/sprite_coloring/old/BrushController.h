// coloring/sprite_coloring/old/BrushController.h
//
// The brush state of the older engine: type, colour, size, rotation, and the brush, pattern and
// spray materials and meshes its RenderingController stamps with. Each sprite becomes a mesh once,
// when it is set; a setter given no sprite logs and keeps the mesh it had. The colour, pattern and
// spray setters end by tinting the input controller's trail with the current colour.
#pragma once
#include "coloring/sprite_coloring/BrushState.h"

namespace Old::SpriteColoring {

class InputController;

class BrushController : public LearnToDraw::SpriteColoring::Scripts::BrushState<InputController> {
public:
    // from the scene content
    engine::SpritePtr sprayTexture;
    engine::MaterialPtr patternMat;
    engine::MaterialPtr SprayMat;

    static inline engine::Ref<BrushController> Instance;

    const engine::MeshPtr& SprayMesh() const { return _SprayMesh; }

    void SetBrushColor(engine::Color color);
    void SetBrushTexture(const engine::SpritePtr& sprite);
    void SetPatternTexture(const engine::SpritePtr& sprite);
    void SetSprayTexture(const engine::SpritePtr& sprite);
    void SetPatternScale(float scale);

protected:
    void OnCreated() override;

private:
    void TintTrail();

    engine::Fresh<engine::MeshPtr> _SprayMesh;
};

}  // namespace Old::SpriteColoring
