/*
 * Turns touch or mouse events into strokes on one active part at a time. Both input paths go
 * through the same begin, move and end steps, so they differ only in how they read the pointer.
 * Ending a stroke clears the active part and starts two delayed checks on it, which run as
 * routines after the input frame is over.
 */
#include "coloring/sprite_coloring/InputController.h"

#include "coloring/sprite_coloring/Paintable.h"
#include "engine/input/Input.h"

namespace LearnToDraw::SpriteColoring::Scripts {
namespace {
// Both delays count from the release. The half-way check must have the shorter one, because a
// successful completion check resets the border points it counts.
constexpr float NextButtonDelay = 0.5f;
constexpr float ProgressDelay = 2.0f;
}  // namespace

void InputController::OnFirstFrame() { TakeCamerasAndTrail(); }

void InputController::TouchPath() {
    // Only touch 0 is followed, and the stroke ends once no touches are left, so lifting one of
    // two fingers doesn't end it.
    if (engine::Input::touchCount() > 0) {
        engine::Touch touch = engine::Input::GetTouch(0);
        engine::Vector3 screen{touch.position.x, touch.position.y, 0};
        if (touch.phase == engine::TouchPhase::Began) BeginStroke(screen, PartAt(screen));
        if (isContinuous && touch.phase == engine::TouchPhase::Moved && _ActivePaintable) MoveStroke(screen);
    } else if (_ActivePaintable) {
        EndStroke();
    }
}

void InputController::MousePath() {
    if (!isEnabled) return;
    engine::Vector3 mouse = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) BeginStroke(mouse, PartAt(mouse, layer));
    if (isContinuous && engine::Input::GetMouseButton(0) && _ActivePaintable) MoveStroke(mouse);
    if (engine::Input::GetMouseButtonUp(0) && _ActivePaintable) EndStroke();
}

bool InputController::BeginStroke(engine::Vector3 screenPos, Paintable* hit) {
    return StartStroke(screenPos, hit, OnFoundPaintable);
}

void InputController::MoveStroke(engine::Vector3 screenPos) {
    // Marks the part busy, so a completion check still pending from an earlier stroke returns
    // without acting; this stroke's release schedules another.
    _ActivePaintable->SetIsEditing(true);
    _ActivePaintable->UpdateBorderPoints(PointerWorld(screenPos));
    FollowStroke(screenPos);
}

void InputController::EndStroke() {
    _ActivePaintable->SetIsEditing(false);
    StartRoutine(CheckProgress());
}

void InputController::SetTrailColor(engine::Color color) { TintTrail(color); }

engine::Routine InputController::CheckProgress() {
    engine::Ref<Paintable> part = _ActivePaintable;
    _ActivePaintable = nullptr;  // at once, so the release frame starts no second check
    StartRoutine(CheckNextButtonProgress(part));
    co_await engine::Wait(ProgressDelay);
    // The part may have been destroyed during the wait, so the reference is tested again.
    if (part) part->CheckProgress();
}

engine::Routine InputController::CheckNextButtonProgress(engine::Ref<Paintable> paintable) {
    co_await engine::Wait(NextButtonDelay);
    if (paintable) paintable->CheckNextButtonStatus();
}

}  // namespace LearnToDraw::SpriteColoring::Scripts
