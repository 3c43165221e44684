// app/screens/ButtonHandler.h
#pragma once
#include <functional>
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SoftShadow.h"

namespace AppShell {

/// One page of a category selection screen: a push button over the page's thumbnail, with a
/// soft shadow under the thumbnail that the screen lights when the page is tapped.
class ButtonHandler : public engine::Behaviour {
public:
    static constexpr float ShadowSize = 20;
    static constexpr float ShadowAngle = 145;

    // from the scene content
    engine::Ref<engine::Button> button;
    /// May be absent; this screen keeps it hidden.
    engine::Ref<engine::Button> colorBrushButton;
    engine::Ref<engine::Image> thumbnail;

    ButtonHandler() = default;

    engine::SoftShadow* Shadow() const { return _shadow.get(); }
    engine::Image* Thumbnail() const { return thumbnail.get(); }

    /// The button's only action from now on (the scene's own listeners stay).
    void SetButtonAction(std::function<void()> action);
    /// As above; the colour button, when there is one, stays hidden with colorAction as its
    /// only action.
    void SetButtonAction(std::function<void()> action, std::function<void()> colorAction);
    void SetThumbnailSprite(const engine::SpritePtr& sprite);

protected:
    void OnCreated() override;

private:
    engine::Fresh<engine::Ref<engine::SoftShadow>> _shadow;
};

}  // namespace AppShell
