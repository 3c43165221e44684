// The placeholder a loaded banner draws: a strip marked "Ad" at the banner's position and size,
// on the shared banner canvas. A tap on it is the banner's click. The strip goes when the banner
// is hidden or destroyed, and by itself once the banner object is gone.
//
// Banner sizes are the ad service's points; one point is two reference units (a phone-sized
// banner on the 2048-wide reference screen).
#pragma once
#include <memory>
#include "engine/core/Behaviour.h"
#include "engine/device/BannerAd.h"

namespace engine::device::ui {

class BannerPanel : public Behaviour {
public:
    static constexpr float UnitsPerPoint = 2;
    static constexpr const char* CanvasName = "BannerCanvas";

    /// The banner presenter Install() hands to Ads.
    static void Present(const BannerAd& banner, bool visible);
    /// Strips on screen now.
    static int OpenCount();

protected:
    void OnFrame() override;

private:
    static BannerPanel* Find(const BannerAd& banner);
    static void Open(const BannerAd& banner);
    void Close();

    std::weak_ptr<const BannerAd> _banner;
    const BannerAd* _key = nullptr;
};

}  // namespace engine::device::ui
