#include "coloring/sprite_coloring/old/RenderingController.h"

#include "coloring/sprite_coloring/Stamping.h"
#include "coloring/sprite_coloring/old/BrushController.h"
#include "coloring/sprite_coloring/old/FillEffectManager.h"
#include "coloring/sprite_coloring/old/InputController.h"
#include "coloring/sprite_coloring/old/Paintable.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/gfx/RenderTexture.h"

namespace Old::SpriteColoring {
namespace Stamping = LearnToDraw::SpriteColoring::Scripts::Stamping;

namespace {
constexpr int BlendAdd = 0;
constexpr int BlendReverseSubtract = 2;
constexpr int SprayDots = 10;
constexpr float SprayDotScale = 0.1f;
// Positions in sfxs.
constexpr int StrokeSound = 0, PatternSound = 1, GlitterSound = 2, EraserSound = 3, SpraySound = 4;
}  // namespace

void RenderingController::OnCreated() {
    _audioSource = GetComponent<engine::AudioSource>();
    if (sfxs.size() < static_cast<size_t>(ToolSoundCount))
        engine::Log::Error(engine::Str("RenderingController: content error: ", name(), " has ", sfxs.size(),
                                       " tool sounds of ", ToolSoundCount, "; tools without one paint in silence"));
}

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

    const float brushScale = brushController->brushScale;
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
        case BrushType::Glitter: DrawGlitter(x, y, z, sx, sy, sz); break;
        case BrushType::Fill:
            if (_canFill) StartRoutine(DrawFill());
            break;
        case BrushType::Mirror: DrawMirror(x, y, z, sx, sy, sz); break;
        case BrushType::Eraser: DrawEraser(x, y, z, sx, sy, sz); break;
        case BrushType::Clear: DrawClear(); break;
    }
}

void RenderingController::DrawMesh(const engine::MeshPtr& mesh, const engine::MaterialPtr& mat,
                                   engine::Vector3 position, engine::Vector3 scale, engine::Color color,
                                   int blendOp) {
    if (!mesh || !mat) return;
    mat->SetInt("_BlendOp", blendOp);
    mat->SetColor("_BrushColor", color);
    _trs = Stamping::StampMatrix(position, brushController->brushRotation, scale);
    Stamping::DrawStamp(*mesh, *mat, _trs);
}

void RenderingController::DrawStroke(float x, float y, float z, float sx, float sy, float sz) {
    DrawMesh(brushController->BrushMesh(), brushController->brushMat, {x, y, z}, {sx, sy, sz},
             brushController->brushColor, BlendAdd);
    ToolSound(StrokeSound);
}

void RenderingController::DrawMarker(float x, float y, float z, float sx, float sy, float sz) {
    DrawMesh(brushController->BrushMesh(), brushController->brushMat, {x, y, z}, {0.5f * sx, sy, sz},
             brushController->brushColor, BlendAdd);
}

void RenderingController::DrawSpray(float x, float y, float z, float sx, float sy, float sz) {
    // The scatter radius is the brush scale itself, not the scaled stamp size.
    const float brushScale = brushController->brushScale;
    for (int i = 0; i < SprayDots; ++i) {
        engine::Vector2 r = engine::Random::insideUnitCircle();
        DrawMesh(brushController->SprayMesh(), brushController->SprayMat,
                 {x + r.x * _finalAspect * brushScale, y + r.y * brushScale, z},
                 {SprayDotScale * sx, SprayDotScale * sy, SprayDotScale * sz}, brushController->brushColor, BlendAdd);
    }
    ToolSound(SpraySound);
}

void RenderingController::DrawPatternMesh(float x, float y, float z, float sx, float sy, float sz) {
    const engine::MeshPtr& mesh = brushController->PatternMesh();
    const engine::MaterialPtr& mat = brushController->patternMat;
    if (!mesh || !mat) return;
    mat->SetColor("_BrushColor", brushController->brushColor);
    mat->SetVector("_BrushScale", {1, _finalAspect, 0, 0});
    _trs = Stamping::StampMatrix({x, y, z}, brushController->brushRotation, {sx, sy, sz});
    Stamping::DrawStamp(*mesh, *mat, _trs);
}

void RenderingController::DrawPattern(float x, float y, float z, float sx, float sy, float sz) {
    DrawPatternMesh(x, y, z, sx, sy, sz);
    ToolSound(PatternSound);
}

void RenderingController::DrawGlitter(float x, float y, float z, float sx, float sy, float sz) {
    // The pattern draw itself (the glitter palette sets a glittering pattern); only the sound differs.
    DrawPatternMesh(x, y, z, sx, sy, sz);
    ToolSound(GlitterSound);
}

void RenderingController::DrawMirror(float x, float y, float, float sx, float sy, float sz) {
    const float count = brushController->LineCount();
    float angle = 0;
    for (int i = 0; count > static_cast<float>(i); ++i) {
        engine::Vector2 p = Stamping::RotateVector(x, y, angle);
        DrawMesh(brushController->BrushMesh(), brushController->brushMat, {p.x, p.y, 0}, {sx, sy, sz},
                 brushController->brushColor, BlendAdd);
        angle += 360.0f / count;
    }
}

void RenderingController::DrawEraser(float x, float y, float z, float sx, float sy, float sz) {
    DrawMesh(brushController->BrushMesh(), brushController->brushMat, {x, y, z}, {sx, sy, sz},
             engine::Color(0, 0, 0, 1), BlendReverseSubtract);
    ToolSound(EraserSound);
}

engine::Routine RenderingController::DrawFill() {
    _canFill = false;
    if (fillMang) fillMang->ApplyFillEffect(brushController->brushColor);
    engine::Ref<Paintable> part = inputController ? inputController->ActivePaintable() : nullptr;
    std::weak_ptr<engine::RenderTexture> buffer = part ? part->Buffer() : nullptr;
    co_await engine::Wait(FillDelay);
    // The part may have gone with its page during the wait; its buffer then went with it.
    std::shared_ptr<engine::RenderTexture> target = buffer.lock();
    if (part && target && !target->wasReleased() && brushController)
        Stamping::ClearTexture(*target, brushController->brushColor);
    else
        engine::Log::Warning("RenderingController: the filled part went away before its fill landed");
    _canFill = true;
}

void RenderingController::DrawClear() {
    Paintable* part = inputController ? inputController->ActivePaintable() : nullptr;
    if (part && part->Buffer()) Stamping::ClearTexture(*part->Buffer(), engine::Color::clear());
}

void RenderingController::ToolSound(int index) {
    if (!_audioSource || _audioSource->isPlaying()) return;
    if (index < 0 || static_cast<size_t>(index) >= sfxs.size() || !sfxs[static_cast<size_t>(index)].audioClip) return;
    PlayOneShot(sfxs[static_cast<size_t>(index)].audioClip, true);
}

void RenderingController::PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip, bool loop) {
    if (!_audioSource) return;
    // The source's clip, not a one-shot on top: isPlaying must see it, and Stop must end it.
    _audioSource->SetLoop(loop);
    _audioSource->SetClip(clip);
    _audioSource->Play();
}

}  // namespace Old::SpriteColoring
