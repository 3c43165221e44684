// coloring/glow/CategoryHighlighter.cpp
#include "coloring/glow/CategoryHighlighter.h"
#include "coloring/glow/GameSceneController.h"
#include "engine/anim/TransformTweens.h"

namespace _NeonColoring::Scripts {

void CategoryHighlighter::OnEnabled() {
    // ShowTool raises this event before it grows the chosen tab, so that tab's growing tween
    // starts after this one.
    _changed = ColoringGames::GameSceneController::selectionChanged.Add([this] {
        for (const engine::Ref<engine::RectTransform>& t : _rectTransforms)
            if (t) engine::Tweens::Scale(t.get(), 1, ResetSeconds);
    });
}

// The handler captures this, so it must not outlive the enabled state.
void CategoryHighlighter::OnDisabled() { _changed.value().Remove(); }

}  // namespace _NeonColoring::Scripts
