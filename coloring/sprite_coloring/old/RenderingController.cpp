/*
 * Draws one stamp with the selected brush: DrawBrush picks the tool's method, which draws through
 * Stamping and, for most tools, asks ToolSound for a loop. Fill and clear ignore the stamp's
 * position and size and work on the active part's whole buffer. A fill runs as a routine across
 * frames, and _canFill links it back to DrawBrush, which starts another only after the last one
 * has ended.
 */
#include "coloring/sprite_coloring/old/RenderingController.h"

#include "coloring/sprite_coloring/Stamping.h"
#include "coloring/sprite_coloring/old/BrushController.h"
#include "coloring/sprite_coloring/old/FillEffectManager.h"
#include "coloring/sprite_coloring/old/InputController.h"
#include "coloring/sprite_coloring/old/Paintable.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/gfx/RenderTexture.h"

namespace Old::SpriteColoring {
namespace Stamping = LearnToDraw::SpriteColoring::Scripts::Stamping;
using Stamping::BlendAdd;
using Stamping::BlendReverseSubtract;

namespace {
// Positions in sfxs.
constexpr int StrokeSound = 0, PatternSound = 1, GlitterSound = 2, EraserSound = 3, SpraySound = 4;
}  // namespace

void RenderingController::OnCreated() {
    _audioSource = GetComponent<engine::AudioSource>();
    // A short list is logged but not fatal, because ToolSound checks its index against the list's
    // size on each call.
    if (sfxs.size() < static_cast<size_t>(ToolSoundCount))
        engine::Log::Error(engine::Str("RenderingController: content error: ", name(), " has ", sfxs.size(),
                                       " tool sounds of ", ToolSoundCount, "; tools without one paint in silence"));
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
    Stamping::DrawTinted(mesh, mat, position, brushController->brushRotation, scale, color, blendOp, _trs);
}

void RenderingController::DrawStroke(float x, float y, float z, float sx, float sy, float sz) {
    DrawMesh(brushController->BrushMesh(), brushController->brushMat, {x, y, z}, {sx, sy, sz},
             brushController->brushColor, BlendAdd);
    ToolSound(StrokeSound);
}

void RenderingController::DrawMarker(float x, float y, float z, float sx, float sy, float sz) {
    // Half the width at full height makes a flat nib: a 0.2 by 0.2 stamp is drawn 0.1 wide and 0.2
    // high, turned by brushRotation. The marker asks for no sound.
    DrawMesh(brushController->BrushMesh(), brushController->brushMat, {x, y, z}, {0.5f * sx, sy, sz},
             brushController->brushColor, BlendAdd);
}

void RenderingController::DrawSpray(float x, float y, float z, float sx, float sy, float sz) {
    // The scatter radius is the brush scale itself, not the scaled stamp size.
    Stamping::ForSprayDots({x, y, z}, {sx, sy, sz}, _finalAspect, brushController->brushScale,
                           [&](engine::Vector3 at, engine::Vector3 scale) {
                               DrawMesh(brushController->SprayMesh(), brushController->SprayMat, at, scale,
                                        brushController->brushColor, BlendAdd);
                           });
    // Asked for once after the whole scatter, not once per dot.
    ToolSound(SpraySound);
}

// Kept silent so that pattern and glitter can share the draw and each add its own sound.
void RenderingController::DrawPatternMesh(float x, float y, float z, float sx, float sy, float sz) {
    Stamping::DrawPatternStamp(brushController->PatternMesh(), brushController->patternMat, {x, y, z},
                               brushController->brushRotation, {sx, sy, sz}, brushController->brushColor,
                               _finalAspect, _trs);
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

// The incoming z is left unnamed because ForMirrorLines supplies the full position of each copy.
void RenderingController::DrawMirror(float x, float y, float, float sx, float sy, float sz) {
    Stamping::ForMirrorLines(x, y, brushController->LineCount(), [&](int, engine::Vector3 at) {
        DrawMesh(brushController->BrushMesh(), brushController->brushMat, at, {sx, sy, sz},
                 brushController->brushColor, BlendAdd);
    });
}

void RenderingController::DrawEraser(float x, float y, float z, float sx, float sy, float sz) {
    // Reverse subtract takes the stamp from what the buffer holds, so the colour (0, 0, 0, 1)
    // takes nothing off red, green and blue and works on alpha alone; the brush colour plays no
    // part.
    DrawMesh(brushController->BrushMesh(), brushController->brushMat, {x, y, z}, {sx, sy, sz},
             engine::Color(0, 0, 0, 1), BlendReverseSubtract);
    ToolSound(EraserSound);
}

engine::Routine RenderingController::DrawFill() {
    // Lowered before the wait, since a single drag can queue several fill stamps and each would
    // otherwise start its own routine.
    _canFill = false;
    if (fillMang) fillMang->ApplyFillEffect(brushController->brushColor);
    // Taken before the wait because EndStroke drops the active part on release, which can easily
    // come within the 1.25 s.
    engine::Ref<Paintable> part = inputController ? inputController->ActivePaintable() : nullptr;
    // Held weakly so that the wait does not keep the buffer alive after its part has let it go;
    // lock() then gives null.
    std::weak_ptr<engine::RenderTexture> buffer = part ? part->Buffer() : nullptr;
    co_await engine::Wait(FillDelay);
    // The part may have gone with its page during the wait; its buffer then went with it.
    std::shared_ptr<engine::RenderTexture> target = buffer.lock();
    // A buffer can still be referenced after its release, so wasReleased is asked as well as the
    // pointer.
    if (part && target && !target->wasReleased() && brushController)
        Stamping::ClearTexture(*target, brushController->brushColor);
    else
        engine::Log::Warning("RenderingController: the filled part went away before its fill landed");
    // Reached on both branches; if a lost part skipped it, no later fill could start from
    // DrawBrush.
    _canFill = true;
}

void RenderingController::DrawClear() {
    Paintable* part = inputController ? inputController->ActivePaintable() : nullptr;
    // Clears at once to transparent, with no reveal and no wait; without an active part or a
    // buffer nothing happens.
    if (part && part->Buffer()) Stamping::ClearTexture(*part->Buffer(), engine::Color::clear());
}

void RenderingController::ToolSound(int index) {
    // Stamps arrive many times in a stroke, so a playing source is left alone instead of
    // restarting its clip at each one.
    if (!_audioSource || _audioSource->isPlaying()) return;
    // With three entries in sfxs, the eraser's index 3 fails 3 >= 3 and stays silent. The negative
    // test comes first because the cast would turn -1 into a huge number.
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
