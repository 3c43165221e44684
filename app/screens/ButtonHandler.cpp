// app/screens/ButtonHandler.cpp
#include "app/screens/ButtonHandler.h"
#include "engine/core/Entity.h"

namespace AppShell {

// Prepares a page button: creation finds or adds a shadow on the thumbnail and leaves it off, and
// later calls swap the click actions and the picture. Missing widgets are skipped, so Shadow()
// gives null when there is no thumbnail.
void ButtonHandler::OnCreated() {
    if (!thumbnail) return;
    engine::Entity* e = thumbnail->entity();
    engine::SoftShadow* shadow = e->GetComponent<engine::SoftShadow>();
    // A shadow already on the thumbnail is reused, so a second one is not stacked on it.
    if (!shadow) shadow = e->AddComponent<engine::SoftShadow>();
    shadow->blurSize = ShadowSize;
    shadow->angle = ShadowAngle;
    shadow->SetEnabled(false);
    _shadow = shadow;
}

void ButtonHandler::SetButtonAction(std::function<void()> action) {
    if (button) {
        // Cleared first so that a repeated call replaces the action; otherwise one tap would run
        // the old and the new one.
        button->onClick.RemoveAll();
        button->onClick.Add(std::move(action));
    }
    if (colorBrushButton) colorBrushButton->entity()->SetActive(false);
}

void ButtonHandler::SetButtonAction(std::function<void()> action, std::function<void()> colorAction) {
    if (button) {
        button->onClick.RemoveAll();
        button->onClick.Add(std::move(action));
    }
    if (colorBrushButton) {
        // Hidden even though it gets an action; a derived class that wants it visible shows it
        // after this call.
        colorBrushButton->entity()->SetActive(false);
        colorBrushButton->onClick.RemoveAll();
        colorBrushButton->onClick.Add(std::move(colorAction));
    }
}

void ButtonHandler::SetThumbnailSprite(const engine::SpritePtr& sprite) {
    if (thumbnail) thumbnail->sprite = sprite;
}

}  // namespace AppShell
