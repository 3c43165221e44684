// The placeholder a full-screen ad draws: a panel over the whole screen marked "Ad", taking every
// touch while it shows. A tap on the panel is the ad's click.
//
// - An interstitial has its close button from the start; closing it earns nothing.
// - A rewarded ad counts down rewardSeconds (unscaled time) first; its close button appears
//   when the count reaches zero, and closing then earns the reward.
// The ad hears that it was closed after the panel has gone.
#pragma once
#include <functional>
#include <memory>
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/device/FullscreenAd.h"

namespace engine {
class Text;
}

namespace engine::device::ui {

class FullscreenAdPanel : public Behaviour {
public:
    static constexpr float StartRewardSeconds = 5;
    static inline float rewardSeconds = StartRewardSeconds;
    static constexpr const char* CanvasName = "FullscreenAdCanvas";

    /// The full-screen presenter Install() hands to Ads.
    static void Present(FullscreenAd& ad, std::function<void(bool rewardEarned)> closed);
    static bool IsOpen();

    float secondsLeft() const { return _secondsLeft; }

protected:
    void OnFrame() override;

private:
    void Close();
    void ShowCountdown();

    std::weak_ptr<FullscreenAd> _ad;
    std::function<void(bool)> _closed;
    bool _rewarded = false;
    float _secondsLeft = 0;
    bool _done = false;
    Ref<Text> _countdown;
    Ref<Entity> _closeButton;
};

}  // namespace engine::device::ui
