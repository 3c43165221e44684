// app/screens/CategoryButtonHandler.cpp
#include "app/screens/CategoryButtonHandler.h"
#include "app/screens/ColoringSelectionScreenHandler.h"
#include "app/screens/ExploreSceneHooks.h"
#include "engine/anim/TransformTweens.h"

namespace AppShell {

namespace {
// Gives a category tab its picture, colour and selection animation, and passes its clicks on to a
// screen. OnCreated finds the shadow and the rect that SetShadowToSelectedCat and DoThumbnailAnim
// work on, so both have no visible effect before it has run or when no button is set.
constexpr float SelectedScale = 1.0f, UnselectedScale = 0.9f, ScaleSeconds = 0.15f;
constexpr float BreathPunch = -0.1f, BreathSeconds = 2.0f;
}  // namespace

void CategoryButtonHandler::OnCreated() {
    if (!button) return;
    engine::Entity* e = button->entity();
    engine::SoftShadow* shadow = e->GetComponent<engine::SoftShadow>();
    // A shadow already on the button is reused, so no second one is added; its size and angle are
    // overwritten either way.
    if (!shadow) shadow = e->AddComponent<engine::SoftShadow>();
    shadow->blurSize = ShadowSize;
    shadow->angle = ShadowAngle;
    _shadow = shadow;
    // Gives null for a transform of another type, and the scaling and breathing are then skipped.
    _thumbnailRect = dynamic_cast<engine::RectTransform*>(button->transform());
}

void CategoryButtonHandler::OnFirstFrame() {
    if (button) button->onClick.Add([this] { OnClicked(); });
}

void CategoryButtonHandler::OnClicked() {
    if (isExploreScreenScroll) {
        // When the hook is empty the click ends here; it does not fall through to the coloring
        // screen.
        if (ExploreSceneHooks::ChangePanel) ExploreSceneHooks::ChangePanel(entity());
        return;
    }
    ColoringSelectionScreenHandler::Instance()->ChangePanel(entity());
}

void CategoryButtonHandler::SetButton(const engine::SpritePtr& sprite, engine::Color color, Category category) {
    _category = category;
    _buttonColor = color;
    // Category and colour are stored first because the one-argument overload paints with
    // _buttonColor. That overload is virtual, so an override also finds them set.
    SetButton(sprite);
}

void CategoryButtonHandler::SetButton(const engine::SpritePtr& sprite) {
    if (pointerPanelRect && pointerPanelRect->childCount() > 0)
        if (auto* img = pointerPanelRect->GetChild(0)->entity()->GetComponent<engine::Image>()) img->color = _buttonColor;
    if (bgImg) bgImg->color = _buttonColor;
    if (button)
        if (auto* img = button->entity()->GetComponent<engine::Image>()) img->sprite = sprite;
}

void CategoryButtonHandler::SetShadowToSelectedCat(bool selected) {
    if (_shadow) _shadow->SetEnabled(selected);
    if (_thumbnailRect) engine::Tweens::Scale(_thumbnailRect.get(), selected ? SelectedScale : UnselectedScale, ScaleSeconds);
}

void CategoryButtonHandler::DoThumbnailAnim(bool selected) {
    if (selected) {
        if (_tweenerAnim && _tweenerAnim->IsActive()) {
            // Selecting a tab again reuses the live tween, so two punches never run on the same
            // rect.
            _tweenerAnim->Restart();
        } else if (_thumbnailRect) {
            _tweenerAnim = engine::Tweens::PunchScale(_thumbnailRect.get(),
                                                      engine::Vector3(BreathPunch, BreathPunch, BreathPunch),
                                                      BreathSeconds, 1, 1)
                               ->SetLoops(-1);
        }
    } else if (_tweenerAnim && _tweenerAnim->IsActive()) {
        // Paused rather than killed, which leaves the tween for the Restart above.
        _tweenerAnim->Pause();
    }
}

}  // namespace AppShell
