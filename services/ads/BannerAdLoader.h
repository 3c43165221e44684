// services/ads/BannerAdLoader.h
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace AppServices {

/// What screens call to show or hide the banner. Shows a backdrop behind the banner on most
/// screens. The first loader to start keeps its entity across scene loads; later copies destroy
/// theirs.
class BannerAdLoader : public engine::Behaviour {
public:
    // from the scene content
    engine::Ref<engine::Entity> bannerBg;

    static inline engine::Ref<BannerAdLoader> Instance;

    BannerAdLoader() = default;

    /// The backdrop follows the scene rule even when the ads handler shows nothing.
    void ShowBannerAd();
    void HideBannerAd();

    /// The scenes whose own layout leaves room for the banner: no backdrop there.
    static bool ShowsBackdropIn(const std::string& sceneName);

protected:
    void OnFirstFrame() override;
};

}  // namespace AppServices
