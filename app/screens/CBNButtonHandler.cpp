// app/screens/CBNButtonHandler.cpp
#include "app/screens/CBNButtonHandler.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Entity.h"

namespace AppShell {

// Builds on the page button: after the base setup the thumbnail shrinks to its smaller scale, and
// giving a colour action makes the colour button visible.
void CBNButtonHandler::OnCreated() {
    ButtonHandler::OnCreated();
    if (thumbnail) engine::Tweens::Scale(thumbnail->transform(), ThumbnailScale, ThumbnailScaleSeconds);
}

// Not virtual: a call through a ButtonHandler pointer or reference runs the base version, which
// keeps the colour button hidden.
void CBNButtonHandler::SetButtonAction(std::function<void()> action, std::function<void()> colorAction) {
    ButtonHandler::SetButtonAction(std::move(action), std::move(colorAction));
    // Must follow the base call, which hides this button.
    if (colorBrushButton) colorBrushButton->entity()->SetActive(true);
}

}  // namespace AppShell
