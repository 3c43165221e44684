// app/screens/CBNCategoryButtonHandler.h
#pragma once
#include "app/foundation/selection/Category.h"
#include "app/screens/CategoryButtonHandler.h"

namespace _Wombrel::ColorByNumber::Scripts {

/// A category tab of the color-by-number selection: the coloring selection's tab, holding a
/// color-by-number category, with a pointer that slides up under the selected tab and down out
/// of sight under the others, and a dimming overlay hidden while selected. Its click always
/// centres it in the color-by-number selection.
class CBNCategoryButtonHandler : public AppShell::CategoryButtonHandler {
public:
    static constexpr float PointerVisiblePos = 17.5f;
    static constexpr float PointerHiddenPos = 75;
    static constexpr float ExplorePointerVisiblePos = -35;
    static constexpr float ExplorePointerHiddenPos = -20;
    static constexpr float AnimDuration = 0.5f;
    static constexpr float Tolerance = 0.001f;

    CBNCategoryButtonHandler() = default;

    using CategoryButtonHandler::SetButton;
    void SetButton(const engine::SpritePtr& sprite, engine::Color color, AppShell::CBNCategory category);
    AppShell::CBNCategory GetCategory() const { return _cbnCategory; }

    /// Slides the pointer to its shown or hidden height; nothing when it is already there.
    void SetIndicatorEnabled(bool selected);
    void DoThumbnailAnim(bool selected);

protected:
    void OnFirstFrame() override;

private:
    AppShell::CBNCategory _cbnCategory{};
    engine::Fresh<engine::TweenPtr> _pointerTween;
};

}  // namespace _Wombrel::ColorByNumber::Scripts
