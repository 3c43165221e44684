// coloring/sprite_coloring/old/BrushController.h
//
// The brush state of the older engine: type, colour, size, rotation, and the brush, pattern and
// spray materials and meshes its RenderingController stamps with. Each sprite becomes a mesh once,
// when it is set; a setter given no sprite logs and keeps the mesh it had. The colour, pattern and
// spray setters end by tinting the input controller's trail with the current colour.
#pragma once
#include "coloring/sprite_coloring/BrushType.h"
#include "coloring/sprite_coloring/SpriteToMesh.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Sprite.h"

namespace Old::SpriteColoring {

class InputController;

class BrushController : public engine::Behaviour {
public:
    // from the scene content
    BrushType brushType = BrushType::Stroke;
    int lineCount = 4;
    float brushScale = 1;
    float brushRotation = 0;
    float patternScale = 1;
    engine::Color brushColor = engine::Color::red();
    engine::SpritePtr brushTexture;
    engine::SpritePtr patternTexture;
    engine::SpritePtr sprayTexture;
    engine::MaterialPtr brushMat;
    engine::MaterialPtr patternMat;
    engine::MaterialPtr SprayMat;
    engine::Ref<InputController> inputController;

    static inline engine::Ref<BrushController> Instance;

    float LineCount() const { return static_cast<float>(lineCount); }
    const engine::MeshPtr& BrushMesh() const { return _BrushMesh; }
    const engine::MeshPtr& PatternMesh() const { return _PatternMesh; }
    const engine::MeshPtr& SprayMesh() const { return _SprayMesh; }

    void SetBrushType(BrushType type) { brushType = type; }
    void SetBrushScale(float scale) { brushScale = scale; }
    void SetBrushColor(engine::Color color);
    void SetBrushTexture(const engine::SpritePtr& sprite);
    void SetPatternTexture(const engine::SpritePtr& sprite);
    void SetSprayTexture(const engine::SpritePtr& sprite);
    void SetPatternScale(float scale);

protected:
    void OnCreated() override;

private:
    void TintTrail();

    LearnToDraw::SpriteColoring::Scripts::SpriteToMesh _spriteToMesh;
    engine::Fresh<engine::MeshPtr> _BrushMesh;
    engine::Fresh<engine::MeshPtr> _PatternMesh;
    engine::Fresh<engine::MeshPtr> _SprayMesh;
};

}  // namespace Old::SpriteColoring
