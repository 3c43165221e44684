// A banner placement of the local ad service (see Ads.h).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include "engine/device/AdTypes.h"

namespace engine::device {

/// Shown by default once loaded, unless hidden. Each load that becomes visible records one
/// impression (and one paid event). Events run from Ads::Update or from the call that caused
/// them, always on the main thread; none come after Destroy.
class BannerAd : public std::enable_shared_from_this<BannerAd> {
public:
    static std::shared_ptr<BannerAd> Create(std::string adUnitId, AdSize size, AdPosition position);

    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onLoadFailed;
    std::function<void()> onOpened;
    std::function<void()> onClicked;
    std::function<void()> onClosed;
    std::function<void()> onImpression;
    std::function<void(const AdValue&)> onPaid;

    /// Loading again refreshes the banner.
    void Load();
    void Show();
    void Hide();
    void Destroy();
    /// The panel drawing the banner reports a tap: clicked and opened now, closed at the next Update.
    void ReportClick();

    bool IsLoaded() const { return _loaded; }
    bool IsVisible() const { return _visible; }
    bool IsDestroyed() const { return _destroyed; }
    const std::string& adUnitId() const { return _adUnitId; }
    AdSize size() const { return _size; }
    AdPosition position() const { return _position; }

private:
    BannerAd(std::string adUnitId, AdSize size, AdPosition position);
    void Finish(int generation);
    void UpdateVisibility();

    std::string _adUnitId;
    AdSize _size;
    AdPosition _position;
    int _generation = 0;  // a newer Load or Destroy voids an older answer
    bool _loaded = false;
    bool _hidden = false;
    bool _visible = false;
    bool _impressionRecorded = false;
    bool _destroyed = false;
};

}  // namespace engine::device
