// Native ads of the local ad service (see Ads.h): an ad delivered as pieces (icon, headline, body,
// price, ad-choices logo) that the app lays out in a panel of its own, then registers its views of
// those pieces back with the ad.
//
// - An AdLoader requests ads for one unit id; each LoadAd answers once, from Ads::Update after the
//   configured delay, through onNativeAdLoaded or onAdFailedToLoad. It keeps itself alive until
//   the answer has come, so a loader the app has let go still answers (the app's handlers check
//   that their owner is still there).
// - The first view registered records the ad's impression (and its paid event) at the next Update.
// - A tap on a registered view is the ad's click: onClicked of the ad, then onNativeAdClicked of
//   the loader that delivered it. The UI reports taps through ReportClick; the presenter hook
//   (Ads::SetNativeViewPresenter) is what makes a registered view tappable.
// - Views are kept by handle: one destroyed with its scene reads as none. Nothing is raised after
//   Destroy.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include "engine/core/Ref.h"
#include "engine/device/AdTypes.h"
#include "engine/gfx/Texture2D.h"

namespace engine {
class Entity;
}

namespace engine::device {

class NativeAd : public std::enable_shared_from_this<NativeAd> {
public:
    enum class View { Icon, Headline, Body, Price, AdChoicesLogo };
    static constexpr int ViewCount = 5;

    std::function<void()> onClicked;
    std::function<void()> onImpression;
    std::function<void(const AdValue&)> onPaid;

    /// Null for an ad that came without one.
    TexturePtr GetIconTexture() const { return _icon; }
    TexturePtr GetAdChoicesLogoTexture() const { return _adChoices; }
    const std::string& GetHeadlineText() const { return _headline; }
    const std::string& GetBodyText() const { return _body; }
    const std::string& GetPrice() const { return _price; }

    /// False, with a warning, for a null entity or a destroyed ad.
    bool RegisterIconImageObject(Entity* view) { return Register(View::Icon, view); }
    bool RegisterHeadlineTextObject(Entity* view) { return Register(View::Headline, view); }
    bool RegisterBodyTextObject(Entity* view) { return Register(View::Body, view); }
    bool RegisterPriceObject(Entity* view) { return Register(View::Price, view); }
    bool RegisterAdChoicesLogoObject(Entity* view) { return Register(View::AdChoicesLogo, view); }
    /// The registered view of that piece, or null (none, or destroyed since).
    Entity* RegisteredView(View view) const;

    /// A registered view was tapped.
    void ReportClick();
    void Destroy() { _destroyed = true; }
    bool IsDestroyed() const { return _destroyed; }
    bool ImpressionRecorded() const { return _impressionRecorded; }
    const std::string& adUnitId() const { return _adUnitId; }

private:
    friend class AdLoader;
    explicit NativeAd(std::string adUnitId);
    bool Register(View view, Entity* entity);

    std::string _adUnitId;
    TexturePtr _icon, _adChoices;
    std::string _headline, _body, _price;
    std::array<Ref<Entity>, ViewCount> _views;
    std::function<void()> _loaderClicked;
    bool _impressionRecorded = false;
    bool _destroyed = false;
};

class AdLoader : public std::enable_shared_from_this<AdLoader> {
public:
    static std::shared_ptr<AdLoader> ForNativeAd(std::string adUnitId);

    std::function<void(std::shared_ptr<NativeAd>)> onNativeAdLoaded;
    std::function<void(const AdError&)> onAdFailedToLoad;
    /// A view of an ad this loader delivered was tapped.
    std::function<void()> onNativeAdClicked;

    /// One request with the default ad request.
    void LoadAd();
    const std::string& adUnitId() const { return _adUnitId; }

private:
    explicit AdLoader(std::string adUnitId) : _adUnitId(std::move(adUnitId)) {}
    std::string _adUnitId;
};

}  // namespace engine::device
