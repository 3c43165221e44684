/*
 * Turns the first touch, or mouse button 0, into a begin, move and end sequence for brush strokes.
 * TouchPath and MousePath find the part under the pointer and pass it on to the inherited
 * StartStroke and FollowStroke. _ActivePaintable carries the stroke from frame to frame: moves
 * count only while it is set, and EndStroke clears it.
 */
#include "coloring/sprite_coloring/old/InputController.h"

#include "app/framework/CommonSound.h"
#include "app/framework/PluginManager.h"
#include "coloring/sprite_coloring/old/BrushController.h"
#include "coloring/sprite_coloring/old/Paintable.h"
#include "coloring/sprite_coloring/old/RenderingController.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"

namespace Old::SpriteColoring {

void InputController::OnFirstFrame() {
    TakeCamerasAndTrail();
    _renderingController = GetComponent<RenderingController>();
    _brushController = GetComponent<BrushController>();
}

void InputController::TouchPath() {
    if (engine::Input::touchCount() <= 0) return;
    engine::Touch touch = engine::Input::GetTouch(0);
    engine::Vector3 screen{touch.position.x, touch.position.y, 0};
    if (touch.phase == engine::TouchPhase::Began) BeginStroke(screen, PartAt(screen));
    if (isContinuous && touch.phase == engine::TouchPhase::Moved && _ActivePaintable) MoveStroke(screen);
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) EndStroke();
}

void InputController::MousePath() {
    if (!isEnabled) return;
    engine::Vector3 mouse = engine::Input::mousePosition();
    // The three tests are not exclusive: a press, a held move and a release seen in one frame run
    // in that order, so a quick click still ends its stroke.
    if (engine::Input::GetMouseButtonDown(0)) BeginStroke(mouse, PartAt(mouse, layer));
    if (isContinuous && engine::Input::GetMouseButton(0) && _ActivePaintable) MoveStroke(mouse);
    if (engine::Input::GetMouseButtonUp(0)) EndStroke();
}

void InputController::BeginStroke(engine::Vector3 screenPos, Paintable* hit) {
    // A press that starts no stroke leaves here, so a tap beside the parts makes no bucket sound.
    if (!StartStroke(screenPos, hit, OnFoundPaintable)) return;
    if (_brushController && _brushController->brushType == BrushType::Fill && VazeDuzOzadiv::PluginManager::Instance)
        VazeDuzOzadiv::PluginManager::Instance->PlaySound(VazeDuzOzadiv::CommonSound::FillBucket);
}

void InputController::MoveStroke(engine::Vector3 screenPos) { FollowStroke(screenPos); }

void InputController::EndStroke() {
    _ActivePaintable = nullptr;
    if (_trailEffectAudioSource) _trailEffectAudioSource->Stop();
    // ToolSound does nothing while this source plays, so without this stop the next stroke would
    // keep the previous tool's loop.
    if (_renderingController && _renderingController->audioSource()) _renderingController->audioSource()->Stop();
}

void InputController::SetTrailColor(engine::Color color) {
    // The colour is kept only when there is a trail to show it.
    if (!_trailEffects) return;
    _trailColor = color;
    TintTrail(color);
}

}  // namespace Old::SpriteColoring
