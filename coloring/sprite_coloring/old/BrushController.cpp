/*
 * Carries the older engine's brush settings into its materials and meshes. OnCreated first makes
 * sure the three materials exist, then passes the loaded fields through the same setters later
 * changes use. Colour is not written to a material here; it is stored and handed to the trail.
 */
#include "coloring/sprite_coloring/old/BrushController.h"

#include "coloring/sprite_coloring/BrushMaterials.h"
#include "coloring/sprite_coloring/Stamping.h"
#include "coloring/sprite_coloring/old/InputController.h"

namespace Old::SpriteColoring {
namespace Scripts = LearnToDraw::SpriteColoring::Scripts;

void BrushController::OnCreated() {
    Instance = this;
    // Materials set in the scene content are kept. Spray gets a brush material of its own because
    // brush and spray each write their sprite to "_BrushTex".
    if (!brushMat) brushMat = Scripts::NewBrushMaterial();
    if (!patternMat) patternMat = Scripts::NewPatternMaterial();
    if (!SprayMat) SprayMat = Scripts::NewBrushMaterial();
    SetBrushColor(brushColor);
    // The field is passed to its own setter by reference, so sprite and stored are the same object
    // inside TakeBrushSprite during this call.
    SetBrushTexture(brushTexture);
    SetPatternTexture(patternTexture);
    SetSprayTexture(sprayTexture);
    SetPatternScale(patternScale);
}

void BrushController::SetBrushColor(engine::Color color) {
    brushColor = color;
    TintTrail();
}

void BrushController::SetBrushTexture(const engine::SpritePtr& sprite) {
    Scripts::Stamping::TakeBrushSprite(_spriteToMesh, sprite, "brush", name(), brushTexture, brushMat.get(),
                                       _BrushMesh.value());
}

void BrushController::SetPatternTexture(const engine::SpritePtr& sprite) {
    Scripts::Stamping::TakeBrushSprite(_spriteToMesh, sprite, "pattern", name(), patternTexture, patternMat.get(),
                                       _PatternMesh.value());
    TintTrail();
}

void BrushController::SetSprayTexture(const engine::SpritePtr& sprite) {
    Scripts::Stamping::TakeBrushSprite(_spriteToMesh, sprite, "spray", name(), sprayTexture, SprayMat.get(),
                                       _SprayMesh.value());
    TintTrail();
}

void BrushController::SetPatternScale(float scale) {
    patternScale = scale;
    // A scale set before the material exists is only stored; OnCreated writes it later.
    if (patternMat) patternMat->SetFloat("_PatternScale", scale);
}

void BrushController::TintTrail() {
    if (inputController) inputController->SetTrailColor(brushColor);
}

}  // namespace Old::SpriteColoring
