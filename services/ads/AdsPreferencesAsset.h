// services/ads/AdsPreferencesAsset.h
#pragma once

namespace AppServices {

/// A settings asset kind kept for the ads preferences; it carries nothing yet and nothing reads it.
struct AdsPreferencesAsset {};

}  // namespace AppServices
