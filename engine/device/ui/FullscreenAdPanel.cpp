/*
 * Builds the full-screen overlay for an ad, then runs its countdown and its closing. Present puts
 * the behaviour on the canvas entity and fills in its fields before the first ShowCountdown, which
 * derives the text and the close button's visibility from _secondsLeft. OnFrame lowers that number
 * to zero, and Close, reached from the button, ends the panel and reports whether a reward was
 * earned.
 */
#include "engine/device/ui/FullscreenAdPanel.h"
#include <cmath>
#include "engine/core/Entity.h"
#include "engine/core/Reset.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/ui/OverlayKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::device::ui {
namespace {

constexpr Vector2 CloseSize{160, 160};

// rewardSeconds is a mutable static shared by all panels, so a changed value would otherwise
// outlive a reset.
const ResetEntry reset{"device.ui.fullscreen-ad", ResetPhase::Settings,
                       [] { FullscreenAdPanel::rewardSeconds = FullscreenAdPanel::StartRewardSeconds; }};

}  // namespace

void FullscreenAdPanel::Present(FullscreenAd& ad, std::function<void(bool)> closed) {
    Canvas* canvas = MakeOverlayCanvas(CanvasName, SortOrder::Fullscreen);
    Transform* root = canvas->transform();
    auto* panel = canvas->entity()->AddComponent<FullscreenAdPanel>();
    panel->_ad = ad.weak_from_this();
    panel->_closed = std::move(closed);
    panel->_rewarded = ad.kind() == FullscreenAd::Kind::Rewarded;
    // Read once here: changing rewardSeconds later does not affect a panel already showing.
    panel->_secondsLeft = panel->_rewarded ? rewardSeconds : 0;

    RectTransform* body = MakeStretched(root, "Body");
    Image* fill = body->entity()->AddComponent<Image>();
    fill->color = Palette::AdFill;
    auto* bodyButton = body->entity()->AddComponent<Button>();
    bodyButton->targetGraphic = fill;
    // The handler holds the ad weakly, so the panel does not keep it alive and a tap after it is
    // gone does nothing.
    std::weak_ptr<FullscreenAd> weak = panel->_ad;
    bodyButton->onClick.AddBound([weak] {
        if (auto a = weak.lock()) a->ReportClick();
    });

    RectTransform* badge = MakeRect(root, "Badge", {0, 1}, {60, -60}, {220, 120});
    MakePanel(badge, Palette::AdBadge);
    MakeLabel(badge, "Text", "Ad", 72, Color::white());
    MakeLabel(MakeRect(root, "Title", {0.5f, 0.5f}, {0, 80}, {1600, 200}), "Text",
              panel->_rewarded ? "Rewarded ad placeholder" : "Ad placeholder", 110);
    panel->_countdown = MakeLabel(MakeRect(root, "Countdown", {0.5f, 0.5f}, {0, -120}, {1600, 140}), "Text", "", 64);

    Ref<FullscreenAdPanel> self(panel);
    Button* close = MakeButton(root, "Close", "X", {1, 1}, {-60, -60}, CloseSize, Palette::Decline,
                               "Assets/Sprites/UI/CloseButton.png");
    close->onClick.AddBound([self] {
        if (self) self->Close();
    });
    panel->_closeButton = close->entity();
    panel->ShowCountdown();
}

// Rounding up means 4.2 seconds shows as 5 and 0.3 as 1, so a waiting panel never reads 0.
void FullscreenAdPanel::ShowCountdown() {
    bool waiting = _secondsLeft > 0;
    if (_closeButton) _closeButton->SetActive(!waiting);
    if (_countdown)
        _countdown->text = waiting ? Str("Reward in ", static_cast<int>(std::ceil(_secondsLeft)))
                                   : (_rewarded ? std::string("Reward earned!") : std::string());
}

void FullscreenAdPanel::OnFrame() {
    // Interstitials start at zero and stop here on every frame.
    if (_secondsLeft <= 0) return;
    _secondsLeft -= Time::unscaledDeltaTime;
    if (_secondsLeft < 0) _secondsLeft = 0;
    ShowCountdown();
}

void FullscreenAdPanel::Close() {
    // _done keeps the callback to a single call, even if the button is pressed again before the
    // entity is really gone.
    if (_done || _secondsLeft > 0) return;
    _done = true;
    // Destroyed before the callback runs, so IsOpen no longer counts this canvas if the callback
    // asks.
    Destroy(entity());
    if (_closed) _closed(_rewarded);
}

bool FullscreenAdPanel::IsOpen() {
    for (Canvas* c : Canvas::All())
        if (c->entity()->name() == CanvasName && !c->entity()->IsDestroyPending()) return true;
    return false;
}

}  // namespace engine::device::ui
