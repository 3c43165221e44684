// What interstitial and rewarded ads of the local ad service share (see Ads.h).
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include "engine/device/AdTypes.h"

namespace engine::device {

/// Shown once. Opened, impression and paid come at the Update after Show; the reward (for a
/// rewarded ad) and closed at the Update after the presenter closes it. A Show that cannot go
/// ahead raises onShowFailed at the next Update. Nothing is raised after Destroy.
class FullscreenAd : public std::enable_shared_from_this<FullscreenAd> {
public:
    enum class Kind { Interstitial, Rewarded };
    virtual ~FullscreenAd() = default;

    std::function<void()> onOpened;
    std::function<void(const AdError&)> onShowFailed;
    std::function<void()> onClicked;
    std::function<void()> onClosed;
    std::function<void()> onImpression;
    std::function<void(const AdValue&)> onPaid;

    void Destroy() { _destroyed = true; }
    /// The panel showing the ad reports a tap.
    void ReportClick();

    bool CanShow() const { return !_shown && !_destroyed; }
    bool IsDestroyed() const { return _destroyed; }
    Kind kind() const { return _kind; }
    const std::string& adUnitId() const { return _adUnitId; }

protected:
    FullscreenAd(Kind kind, std::string adUnitId) : _kind(kind), _adUnitId(std::move(adUnitId)) {}
    using Loaded = std::function<void(std::shared_ptr<FullscreenAd> ad, std::optional<AdError> error)>;
    /// Runs done(ad or nullptr, error) from Ads::Update after the configured delay.
    static void LoadAd(std::shared_ptr<FullscreenAd> ad, Loaded done);
    void Present(std::function<void(const Reward&)> earned);

private:
    Kind _kind;
    std::string _adUnitId;
    bool _shown = false;
    bool _destroyed = false;
};

}  // namespace engine::device
