#include "coloring/sprite_coloring/RenderingController.h"

#include "coloring/sprite_coloring/BrushController.h"
#include "coloring/sprite_coloring/InputController.h"
#include "coloring/sprite_coloring/Paintable.h"
#include "coloring/sprite_coloring/Stamping.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/gfx/RenderTexture.h"

namespace LearnToDraw::SpriteColoring::Scripts {
namespace {
constexpr int BlendAdd = 0;
constexpr int BlendReverseSubtract = 2;
constexpr int SprayDots = 10;
constexpr float SprayDotScale = 0.1f;
}  // namespace

void RenderingController::OnPostRender(engine::Camera*) {
    if (!inputController || !brushController) return;
    Paintable* part = inputController->ActivePaintable();
    if (!part || !part->Buffer()) return;
    engine::RenderTexture& buffer = *part->Buffer();
    engine::RenderTexture* previous = engine::RenderTexture::active;
    engine::RenderTexture::active = &buffer;

    _screenAspect = static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height);
    _bufferAspect = static_cast<float>(buffer.width()) / static_cast<float>(buffer.height());
    _finalAspect = _screenAspect / _bufferAspect;
    _scaleFactor = StampScale;

    // The camera's projection has the screen's aspect and the buffer the part's: finalAspect in
    // x makes a stamp as wide as it is high on the part.
    const float brushScale = brushController->BrushScale();
    std::vector<engine::Vector3>& points = inputController->Points();
    for (const engine::Vector3& p : points)
        DrawBrush(p.x, p.y, p.z, _finalAspect * brushScale * StampScale, brushScale * StampScale, StampScale);
    points.clear();
    engine::RenderTexture::active = previous;
}

void RenderingController::DrawBrush(float x, float y, float z, float sx, float sy, float sz) {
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

void RenderingController::DrawBrushMesh(engine::Vector3 position, engine::Vector3 scale, engine::Color color,
                                        int blendOp) {
    const engine::MeshPtr& mesh = brushController->BrushMesh();
    const engine::MaterialPtr& mat = brushController->BrushMat();
    if (!mesh || !mat) return;
    mat->SetInt("_BlendOp", blendOp);
    mat->SetColor("_BrushColor", color);
    _trs = Stamping::StampMatrix(position, brushController->BrushRotation(), scale);
    Stamping::DrawStamp(*mesh, *mat, _trs);
}

void RenderingController::DrawStroke(float x, float y, float z, float sx, float sy, float sz) {
    DrawBrushMesh({x, y, z}, {sx, sy, sz}, brushController->BrushColor(), BlendAdd);
}

void RenderingController::DrawMarker(float x, float y, float z, float sx, float sy, float sz) {
    DrawBrushMesh({x, y, z}, {0.5f * sx, sy, sz}, brushController->BrushColor(), BlendAdd);
}

void RenderingController::DrawSpray(float x, float y, float z, float sx, float sy, float sz) {
    // The scatter radius is the brush scale itself, not the 0.15-scaled stamp size.
    const float brushScale = brushController->BrushScale();
    for (int i = 0; i < SprayDots; ++i) {
        engine::Vector2 r = engine::Random::insideUnitCircle();
        DrawBrushMesh({x + r.x * _finalAspect * brushScale, y + r.y * brushScale, z},
                      {SprayDotScale * sx, SprayDotScale * sy, SprayDotScale * sz}, brushController->BrushColor(),
                      BlendAdd);
    }
}

void RenderingController::DrawPattern(float x, float y, float z, float sx, float sy, float sz) {
    if (const engine::MaterialPtr& brush = brushController->BrushMat()) brush->SetInt("_BlendOp", BlendAdd);
    const engine::MeshPtr& mesh = brushController->PatternMesh();
    const engine::MaterialPtr& mat = brushController->PatternMat();
    if (!mesh || !mat) return;
    mat->SetColor("_BrushColor", brushController->BrushColor());
    mat->SetVector("_BrushScale", {1, _finalAspect, 0, 0});
    _trs = Stamping::StampMatrix({x, y, z}, brushController->BrushRotation(), {sx, sy, sz});
    Stamping::DrawStamp(*mesh, *mat, _trs);
}

void RenderingController::DrawMirror(float x, float y, float, float sx, float sy, float sz) {
    const float count = brushController->LineCount();
    float angle = 0;
    // The angle is summed, not recomputed as i x step, as the lines were first laid out.
    for (int i = 0; count > static_cast<float>(i); ++i) {
        engine::Vector2 p = RotateVector(x, y, angle);
        DrawBrushMesh({p.x, p.y, 0}, {sx, sy, sz}, brushController->LineColor(i), BlendAdd);
        angle += 360.0f / count;
    }
}

void RenderingController::DrawEraser(float x, float y, float z, float sx, float sy, float sz) {
    DrawBrushMesh({x, y, z}, {sx, sy, sz}, engine::Color(0, 0, 0, 1), BlendReverseSubtract);
}

void RenderingController::DrawFill() {
    Paintable* part = inputController ? inputController->ActivePaintable() : nullptr;
    if (part && part->Buffer()) Stamping::ClearTexture(*part->Buffer(), brushController->BrushColor());
}

void RenderingController::DrawClear() {
    Paintable* part = inputController ? inputController->ActivePaintable() : nullptr;
    if (part && part->Buffer()) Stamping::ClearTexture(*part->Buffer(), engine::Color::clear());
}

engine::Vector2 RenderingController::RotateVector(float x, float y, float degrees) {
    return Stamping::RotateVector(x, y, degrees);
}

}  // namespace LearnToDraw::SpriteColoring::Scripts
