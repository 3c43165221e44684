// app/screens/CategoryButtonHandler.h
#pragma once
#include "app/foundation/selection/Category.h"
#include "engine/anim/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SoftShadow.h"

namespace AppShell {

/// A category tab of the coloring selection screen (and of the sticker selection, which reuses
/// it). A tap brings the tab to the centre of its page-snapping view; the centred tab breathes
/// and casts its shadow.
class CategoryButtonHandler : public engine::Behaviour {
public:
    static constexpr float ShadowSize = 20;
    static constexpr float ShadowAngle = 145;

    // from the scene content
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> bgImg;
    /// Its first child carries an image tinted with the tab's colour.
    engine::Ref<engine::RectTransform> pointerPanelRect;
    /// A dimming overlay; this tab leaves it alone.
    engine::Ref<engine::Image> alpha;
    bool isExploreScreenScroll = false;

    CategoryButtonHandler() = default;

    void SetButton(const engine::SpritePtr& sprite, engine::Color color, Category category);
    virtual void SetButton(const engine::SpritePtr& sprite);
    Category GetCategory() const { return _category; }
    engine::Color GetButtonColor() const { return _buttonColor; }

    void SetShadowToSelectedCat(bool selected);
    void DoThumbnailAnim(bool selected);

    engine::SoftShadow* shadow() const { return _shadow.get(); }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

    engine::Fresh<engine::Ref<engine::RectTransform>> _thumbnailRect;

private:
    void OnClicked();

    engine::Color _buttonColor{1, 1, 1, 1};
    Category _category{};
    engine::Fresh<engine::TweenPtr> _tweenerAnim;
    engine::Fresh<engine::Ref<engine::SoftShadow>> _shadow;
};

}  // namespace AppShell
