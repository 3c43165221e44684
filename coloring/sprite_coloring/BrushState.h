// coloring/sprite_coloring/BrushState.h
//
// The brush fields both sprite-painting engines' brush controllers share: type, size, rotation,
// colour, the brush and pattern sprites and the meshes made of them, and the input controller
// whose trail shows the colour. Each engine's BrushController derives from it with its own
// InputController and adds its materials and setters.
#pragma once
#include "coloring/sprite_coloring/BrushType.h"
#include "coloring/sprite_coloring/SpriteToMesh.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Sprite.h"

namespace LearnToDraw::SpriteColoring::Scripts {

template <class InputT>
class BrushState : public engine::Behaviour {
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
    engine::MaterialPtr brushMat;
    engine::Ref<InputT> inputController;

    float LineCount() const { return static_cast<float>(lineCount); }
    const engine::MeshPtr& BrushMesh() const { return _BrushMesh; }
    const engine::MeshPtr& PatternMesh() const { return _PatternMesh; }

    void SetBrushType(BrushType type) { brushType = type; }
    void SetBrushScale(float scale) { brushScale = scale; }

protected:
    SpriteToMesh _spriteToMesh;
    engine::Fresh<engine::MeshPtr> _BrushMesh;
    engine::Fresh<engine::MeshPtr> _PatternMesh;
};

}  // namespace LearnToDraw::SpriteColoring::Scripts
