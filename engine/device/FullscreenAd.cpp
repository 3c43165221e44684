/*
 * Runs a one-time ad through callbacks queued with Ads::Schedule. Loading hands over the ad or an
 * error; Present marks the ad shown, raises the opening events, gives the ad to the presenter,
 * then queues the reward ahead of onClosed. The queued steps of Present hold weak pointers and
 * check for destruction, so a dropped or destroyed ad stays silent.
 */
#include "engine/device/FullscreenAd.h"
#include "engine/core/Log.h"
#include "engine/device/Ads.h"

namespace engine::device {

void FullscreenAd::LoadAd(std::shared_ptr<FullscreenAd> ad, Loaded done) {
    Ads::Schedule(Ads::LoadDelay(), [ad = std::move(ad), done = std::move(done)] {
        std::optional<AdError> error = Ads::LoadOutcome(ad->adUnitId());
        if (done) done(error ? nullptr : ad, error);
    });
}

void FullscreenAd::ReportClick() {
    if (!_destroyed && onClicked) onClicked();
}

void FullscreenAd::Present(std::function<void(const Reward&)> earned) {
    std::weak_ptr<FullscreenAd> weak = weak_from_this();
    if (!CanShow()) {
        Log::Warning(Str("ads: ", _adUnitId, " cannot be shown ", _destroyed ? "after Destroy" : "twice"));
        if (_destroyed) return;
        Ads::Schedule(0, [weak] {
            auto self = weak.lock();
            if (self && !self->_destroyed && self->onShowFailed)
                self->onShowFailed({AdErrorCode::NotReady, "the ad was already shown"});
        });
        return;
    }
    // Set before anything is queued, so a second call is refused even if the first has not opened
    // yet.
    _shown = true;
    Ads::Schedule(0, [weak, earned = std::move(earned)] {
        auto self = weak.lock();
        if (!self || self->_destroyed) return;
        if (self->onOpened) self->onOpened();
        if (self->onImpression) self->onImpression();
        if (self->onPaid) self->onPaid(AdValue{});
        // A callback above may have called Destroy; the presenter must not get the ad then.
        if (self->_destroyed) return;
        // Shared, since copies of the callback must see the same flag.
        auto closed = std::make_shared<bool>(false);
        Ads::PresentFullscreen(*self, [weak, earned, closed](bool rewardEarned) {
            if (*closed) return;  // a presenter that closes twice is heard once
            *closed = true;
            Ads::Schedule(0, [weak, earned, rewardEarned] {
                auto ad = weak.lock();
                if (!ad || ad->_destroyed) return;
                if (rewardEarned && earned) earned(Ads::ConfiguredReward());
                if (ad->onClosed) ad->onClosed();
            });
        });
    });
}

}  // namespace engine::device
