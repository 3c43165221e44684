/*
 * Turns one queued stamp into the draws its brush type calls for. The base class's post-render
 * step calls DrawBrush for each queued point, with the buffer already the active target and the
 * scale corrected for aspect. Most types end in DrawBrushMesh; patterns use their own mesh and
 * material, while fill and clear ignore the position and wipe the whole buffer.
 */
#include "coloring/sprite_coloring/RenderingController.h"

#include "coloring/sprite_coloring/BrushController.h"
#include "coloring/sprite_coloring/InputController.h"
#include "coloring/sprite_coloring/Paintable.h"
#include "coloring/sprite_coloring/Stamping.h"
#include "engine/gfx/RenderTexture.h"

namespace LearnToDraw::SpriteColoring::Scripts {
using Stamping::BlendAdd;
using Stamping::BlendReverseSubtract;

void RenderingController::DrawBrush(float x, float y, float z, float sx, float sy, float sz) {
    // The brush controller is used unchecked here; the post-render step has tested it, and a
    // direct caller must have it set.
    switch (brushController->brushType) {
        case BrushType::Stroke: DrawStroke(x, y, z, sx, sy, sz); break;
        case BrushType::Marker: DrawMarker(x, y, z, sx, sy, sz); break;
        case BrushType::Spray: DrawSpray(x, y, z, sx, sy, sz); break;
        case BrushType::Pattern: DrawPattern(x, y, z, sx, sy, sz); break;
        case BrushType::Glitter: break;  // this generation has no glitter: the stamp is consumed
        case BrushType::Fill: DrawFill(); break;
        case BrushType::Mirror: DrawMirror(x, y, z, sx, sy, sz); break;
        case BrushType::Eraser: DrawEraser(x, y, z, sx, sy, sz); break;
        case BrushType::Clear: DrawClear(); break;
    }
}

// Colour and blend operation are written to the material before every draw, so a stroke after an
// eraser does not inherit its subtraction. The matrix used is left in _trs.
void RenderingController::DrawBrushMesh(engine::Vector3 position, engine::Vector3 scale, engine::Color color,
                                        int blendOp) {
    Stamping::DrawTinted(brushController->BrushMesh(), brushController->BrushMat(), position,
                         brushController->BrushRotation(), scale, color, blendOp, _trs);
}

void RenderingController::DrawStroke(float x, float y, float z, float sx, float sy, float sz) {
    DrawBrushMesh({x, y, z}, {sx, sy, sz}, brushController->BrushColor(), BlendAdd);
}

void RenderingController::DrawMarker(float x, float y, float z, float sx, float sy, float sz) {
    // The matrix scales before it rotates, so the halved width follows the brush's own x axis at
    // any rotation.
    DrawBrushMesh({x, y, z}, {0.5f * sx, sy, sz}, brushController->BrushColor(), BlendAdd);
}

void RenderingController::DrawSpray(float x, float y, float z, float sx, float sy, float sz) {
    // The scatter radius is the brush scale itself, not the 0.15-scaled stamp size.
    Stamping::ForSprayDots({x, y, z}, {sx, sy, sz}, _finalAspect, brushController->BrushScale(),
                           [&](engine::Vector3 at, engine::Vector3 scale) {
                               // Runs for each dot. At brush scale 2 the stamp's y scale is 0.3,
                               // so a dot's is 0.03, scattered up to 2 units vertically.
                               DrawBrushMesh(at, scale, brushController->BrushColor(), BlendAdd);
                           });
}

void RenderingController::DrawPattern(float x, float y, float z, float sx, float sy, float sz) {
    // Leaves the plain brush material adding, even after an eraser. DrawPatternStamp sets no blend
    // operation on the material it draws with.
    if (const engine::MaterialPtr& brush = brushController->BrushMat()) brush->SetInt("_BlendOp", BlendAdd);
    Stamping::DrawPatternStamp(brushController->PatternMesh(), brushController->PatternMat(), {x, y, z},
                               brushController->BrushRotation(), {sx, sy, sz}, brushController->BrushColor(),
                               _finalAspect, _trs);
}

// Copies turn about the origin and lie at z 0, which is why the incoming z is dropped. With a line
// count of 4, a stamp at (1, 0) also lands at (0, 1), (-1, 0) and (0, -1), each in its line's
// colour; a count of 0 draws nothing.
void RenderingController::DrawMirror(float x, float y, float, float sx, float sy, float sz) {
    Stamping::ForMirrorLines(x, y, brushController->LineCount(), [&](int i, engine::Vector3 at) {
        DrawBrushMesh(at, {sx, sy, sz}, brushController->LineColor(i), BlendAdd);
    });
}

void RenderingController::DrawEraser(float x, float y, float z, float sx, float sy, float sz) {
    // The quick dab path erases only with opaque black; another colour would go through the
    // material instead.
    DrawBrushMesh({x, y, z}, {sx, sy, sz}, engine::Color(0, 0, 0, 1), BlendReverseSubtract);
}

// Covers whatever earlier points in the queue drew, while later ones land on top.
void RenderingController::DrawFill() {
    Paintable* part = inputController ? inputController->ActivePaintable() : nullptr;
    if (part && part->Buffer()) Stamping::ClearTexture(*part->Buffer(), brushController->BrushColor());
}

// Clears to transparent, not to the part's initColor or initTexture as its own ClearBuffer does.
void RenderingController::DrawClear() {
    Paintable* part = inputController ? inputController->ActivePaintable() : nullptr;
    if (part && part->Buffer()) Stamping::ClearTexture(*part->Buffer(), engine::Color::clear());
}

engine::Vector2 RenderingController::RotateVector(float x, float y, float degrees) {
    return Stamping::RotateVector(x, y, degrees);
}

}  // namespace LearnToDraw::SpriteColoring::Scripts
