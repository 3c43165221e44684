// services/ads/BannerAdLoader.cpp
#include "services/ads/BannerAdLoader.h"
#include <array>
#include <string_view>
#include "app/framework/PluginManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "services/ads/AdsHandler.h"

namespace AppServices {

using VazeDuzOzadiv::PluginManager;
using VazeDuzOzadiv::Scripts::AdsHandler;

namespace {
// Switches the banner and its backdrop together on top of AdsHandler. Showing looks up the active
// scene in this list to decide the backdrop, while hiding turns both off in any scene. The loader
// that stays also ties hiding to the framework's callback and the back button. Names must match
// exactly, so renaming a scene means changing its entry here.
constexpr std::array<std::string_view, 3> ScenesWithoutBackdrop = {
    "Scene11_SelectionScene", "Scene4_ExploreSelectionScreen", "Scene17_LabSelectionScreen"};
}  // namespace

void BannerAdLoader::OnFirstFrame() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(entity());
        return;
    }
    Instance = this;
    engine::SceneManager::DontDestroyOnLoad(entity());

    // Leaving a screen takes its banner away: on the back button's click, and on any back the
    // framework runs from code (the back key, a screen's own button).
    PluginManager::HideBannerAd = [] {
        // Reads the static Instance at call time, so the stored callback does nothing once the
        // loader is gone.
        if (Instance) Instance->HideBannerAd();
    };
    // The click is hooked only if PluginManager exists at this moment; the callback above is set
    // either way.
    if (PluginManager::Instance) {
        if (engine::Button* back = PluginManager::Instance->backButton().get()) {
            engine::Ref<BannerAdLoader> self = this;
            back->onClick.Add([self] {
                if (self) self->HideBannerAd();
            });
        }
    }
}

bool BannerAdLoader::ShowsBackdropIn(const std::string& sceneName) {
    for (std::string_view s : ScenesWithoutBackdrop)
        if (sceneName == s) return false;
    return true;
}

void BannerAdLoader::ShowBannerAd() {
    engine::Log::Info("Testing ADS :: Ads shown using BannerAdLoader");
    // The rule follows the active scene at the time of the call and is not applied again when the
    // scene changes.
    const bool showBg = ShowsBackdropIn(engine::SceneManager::GetActiveScene().name());
    if (showBg) engine::Log::Info("Testing Ads :: Ads Shown in other scenes");
    if (AdsHandler::Instance) AdsHandler::Instance->ShowBannerAd();
    if (bannerBg) bannerBg->SetActive(showBg);
}

void BannerAdLoader::HideBannerAd() {
    if (AdsHandler::Instance) AdsHandler::Instance->HideBannerAd();
    if (bannerBg) bannerBg->SetActive(false);
}

}  // namespace AppServices
