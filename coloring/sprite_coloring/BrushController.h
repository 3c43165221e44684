// coloring/sprite_coloring/BrushController.h
//
// The brush state of the learn-to-draw painting engine: type, colour or per-line colours, size,
// rotation, and the materials and meshes the RenderingController stamps with. Each brush or
// pattern sprite becomes a mesh once, when it is set, so every stamp is a single mesh draw.
//
// Setters take effect from the next stamp. A setter given no sprite logs and keeps the mesh it
// had. Instance is the last brush controller created and is never cleared.
#pragma once
#include <vector>
#include "coloring/sprite_coloring/BrushState.h"

namespace LearnToDraw::SpriteColoring::Scripts {

class InputController;

class BrushController : public BrushState<InputController> {
public:
    // from the scene content
    bool useMultipleColors = false;
    engine::MaterialPtr patternhMat;
    /// One colour per mirror line; a line without one takes brushColor.
    std::vector<engine::Color> lineColors;

    static inline engine::Ref<BrushController> Instance;

    BrushType GetBrushType() const { return brushType; }
    bool UseMultipleColors() const { return useMultipleColors; }
    float BrushScale() const { return brushScale; }
    float BrushRotation() const { return brushRotation; }
    engine::Color BrushColor() const { return brushColor; }
    const engine::MaterialPtr& BrushMat() const { return brushMat; }
    const engine::MaterialPtr& PatternMat() const { return patternhMat; }
    const std::vector<engine::Color>& LineColors() const { return lineColors; }
    void SetBrushMesh(engine::MeshPtr m) { _BrushMesh = std::move(m); }
    void SetPatternMesh(engine::MeshPtr m) { _PatternMesh = std::move(m); }

    void SetBrushRotation(float degrees) { brushRotation = degrees; }
    void SetMirrorPatternCount(int count) { lineCount = count; }
    void SetBrushColorMultiple(bool on) { useMultipleColors = on; }
    /// Stores the colour, leaves multi-colour mode and tints the trail.
    void SetBrushColor(engine::Color color);
    void SetBrushTexture(const engine::SpritePtr& sprite);
    void SetPatternTexture(const engine::SpritePtr& sprite);
    void SetPatternScale(float scale);
    /// Gives the current brush colour to the trail.
    void SetTrailColor();

    /// The colour of mirror line i: its lineColors entry in multi-colour mode when there is one,
    /// else the brush colour.
    engine::Color LineColor(int i) const;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
};

}  // namespace LearnToDraw::SpriteColoring::Scripts
