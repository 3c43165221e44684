// app/screens/NeonCategoryButtonHandler.cpp
#include "app/screens/NeonCategoryButtonHandler.h"

namespace AppShell {

// Points the inherited _thumbnailRect at the background, so what the base animates through it is
// the background; it is null without one.
void NeonCategoryButtonHandler::OnCreated() {
    _thumbnailRect = buttonBG ? dynamic_cast<engine::RectTransform*>(buttonBG->transform()) : nullptr;
    alphaColor = engine::Color(1, 1, 1, 0);
}

// The base sets the sprite first; white then leaves bgImg untinted.
void NeonCategoryButtonHandler::SetButton(const engine::SpritePtr& sprite) {
    CategoryButtonHandler::SetButton(sprite);
    if (bgImg) bgImg->color = engine::Color::white();
}

void NeonCategoryButtonHandler::NeonBGStatus(bool status) {
    if (buttonBG) buttonBG->color = status ? engine::Color(1, 1, 1, 1) : alphaColor;
}

}  // namespace AppShell
