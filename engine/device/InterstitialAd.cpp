/*
 * Creates an interstitial, loads it through the shared LoadAd and hands it back as its own type.
 */
#include "engine/device/InterstitialAd.h"

namespace engine::device {

void InterstitialAd::Load(std::string adUnitId, LoadCallback done) {
    // The constructor is private, so make_shared could not reach it.
    LoadAd(std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(adUnitId))),
           [done = std::move(done)](std::shared_ptr<FullscreenAd> ad, std::optional<AdError> error) {
               if (done) done(std::static_pointer_cast<InterstitialAd>(std::move(ad)), std::move(error));
           });
}

}  // namespace engine::device
