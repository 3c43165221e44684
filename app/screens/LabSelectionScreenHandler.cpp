// app/screens/LabSelectionScreenHandler.cpp
#include "app/screens/LabSelectionScreenHandler.h"
#include "app/framework/PluginManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Reset.h"

namespace AppShell {

using VazeDuzOzadiv::CommonSound;
using VazeDuzOzadiv::PluginManager;

namespace {
// Goes back to 0 and not to -1, because -1 is the marker that makes OnCreated start the list from
// the middle.
const engine::ResetEntry reset{"app.lab-selection", engine::ResetPhase::Settings,
                               [] { LabSelectionScreenHandler::_lastPosition = 0; }};
}

void LabSelectionScreenHandler::OnCreated() {
    SingletonComponent<LabSelectionScreenHandler>::OnCreated();
    // -1 is the mark left by ResetLastPosition. The list jumps to the middle and the target
    // becomes 0, so the routine started below eases it from 0.5 to 0.
    if (_lastPosition == -1) {
        if (exploreScrollRect) exploreScrollRect->SetHorizontalNormalizedPosition(0.5f);
        _lastPosition = 0;
    }
    if (PluginManager* pm = PluginManager::Instance.get()) pm->RevealScene();
    // The argument is the duration in seconds, not a position.
    StartRoutine(SetScrollPosition(1));
}

engine::Routine LabSelectionScreenHandler::SetScrollPosition(float duration) {
    co_await engine::Wait(0.25f);
    // Runs after the wait, so a position saved during that quarter second counts, both here and as
    // the tween's target.
    if (duration == -1) duration = _lastPosition;
    // The tween's callbacks hold their own reference to the list and nothing of this handler.
    // SetAlive ends the tween once the list is gone, and the checks in the getter and setter cover
    // a call in between.
    engine::Ref<engine::ScrollRect> view = exploreScrollRect;
    if (!view) co_return;
    engine::Tweens::To<float>([view] { return view ? view->horizontalNormalizedPosition() : 0.0f; },
                              [view](float v) { if (view) view->SetHorizontalNormalizedPosition(v); },
                              _lastPosition, duration)
        ->SetEase(engine::Ease::OutQuad)
        ->SetAlive([view] { return bool(view); });
}

// Keeps the static position, which outlives this handler, as the target for the next
// SetScrollPosition. Without a list the old value stays.
void LabSelectionScreenHandler::SaveLastPosition() {
    if (!exploreScrollRect) return;
    _lastPosition = exploreScrollRect->horizontalNormalizedPosition();
    engine::Log::Info(engine::Str("Saving last position = ", _lastPosition));
}

// Leaves a mark that the next OnCreated uses up by setting the position back to 0; an open list
// does not move.
void LabSelectionScreenHandler::ResetLastPosition() { _lastPosition = -1; }

void LabSelectionScreenHandler::GoBack() {
    PluginManager* pm = PluginManager::Instance.get();
    if (!pm) return;
    pm->PlaySound(CommonSound::ButtonClick);
    pm->SwitchScene(BackScene, true, 0.5f);
}

}  // namespace AppShell
