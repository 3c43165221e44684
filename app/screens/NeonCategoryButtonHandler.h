// app/screens/NeonCategoryButtonHandler.h
#pragma once
#include "app/screens/CategoryButtonHandler.h"

namespace AppShell {

/// A category tab of the glow selection screen. It casts no shadow: the centred tab's background
/// (buttonBG) lights up instead, and that background is what grows and breathes.
class NeonCategoryButtonHandler : public CategoryButtonHandler {
public:
    // from the scene content
    engine::Ref<engine::Image> buttonBG;

    NeonCategoryButtonHandler() = default;

    using CategoryButtonHandler::SetButton;
    void SetButton(const engine::SpritePtr& sprite) override;
    /// Lit: buttonBG opaque white; otherwise alphaColor (white, fully transparent).
    void NeonBGStatus(bool status);

    engine::Color alphaColor{1, 1, 1, 0};

protected:
    void OnCreated() override;
};

}  // namespace AppShell
