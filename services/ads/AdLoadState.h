// services/ads/AdLoadState.h
#pragma once

namespace AppServices {

/// Load state of one full-screen ad viewer.
enum class AdLoadState {
    None = 0,     // nothing loaded, nothing pending
    Loading = 1,  // a load routine is waiting or the ad service is loading
    Loaded = 2,   // an ad is held and may be shown
    Failed = 3,   // the last load or show failed
};

}  // namespace AppServices
