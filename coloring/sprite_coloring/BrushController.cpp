/*
 * Keeps the brush's materials, meshes and trail colour in step with its settings. Setters store a
 * value and push it on at once to a material or the input controller, while sprites go through the
 * shared _spriteToMesh into a mesh.
 */
#include "coloring/sprite_coloring/BrushController.h"

#include "coloring/sprite_coloring/BrushMaterials.h"
#include "coloring/sprite_coloring/InputController.h"
#include "coloring/sprite_coloring/Stamping.h"

namespace LearnToDraw::SpriteColoring::Scripts {
namespace {
constexpr float TrailColorDelay = 1.0f;
}  // namespace

void BrushController::OnCreated() {
    Instance = this;
    // Materials come first because the texture setters below pass them on; ones already set by the
    // content are kept.
    if (!brushMat) brushMat = NewBrushMaterial();
    if (!patternhMat) patternhMat = NewPatternMaterial();
    SetBrushColor(brushColor);
    SetBrushTexture(brushTexture);
    SetPatternTexture(patternTexture);
    SetPatternScale(patternScale);
}

// brushColor is read when the call fires, so a colour chosen during the delay is the one sent.
void BrushController::OnFirstFrame() { Invoke([this] { SetTrailColor(); }, TrailColorDelay, "SetTrailColor"); }

void BrushController::SetBrushColor(engine::Color color) {
    brushColor = color;
    useMultipleColors = false;
    if (inputController) inputController->SetTrailColor(color);
}

void BrushController::SetBrushTexture(const engine::SpritePtr& sprite) {
    if (!Stamping::TakeBrushSprite(_spriteToMesh, sprite, "brush", name(), brushTexture, brushMat.get(),
                                   _BrushMesh.value()))
        return;
    SetTrailColor();
}

void BrushController::SetPatternTexture(const engine::SpritePtr& sprite) {
    Stamping::TakeBrushSprite(_spriteToMesh, sprite, "pattern", name(), patternTexture, patternhMat.get(),
                              _PatternMesh.value());
}

void BrushController::SetPatternScale(float scale) {
    patternScale = scale;
    if (patternhMat) patternhMat->SetFloat("_PatternScale", scale);
}

void BrushController::SetTrailColor() {
    if (inputController) inputController->SetTrailColor(brushColor);
}

engine::Color BrushController::LineColor(int i) const {
    if (useMultipleColors && i >= 0 && static_cast<size_t>(i) < lineColors.size()) return lineColors[static_cast<size_t>(i)];
    return brushColor;
}

}  // namespace LearnToDraw::SpriteColoring::Scripts
