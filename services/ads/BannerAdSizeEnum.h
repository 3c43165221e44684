// services/ads/BannerAdSizeEnum.h
#pragma once

namespace VazeDuzOzadiv::Scripts {

/// The banner size setting; 1 and 3 are not used.
enum class BannerAdSizeEnum { Banner = 0, MediumRectangle = 2, LeaderBoard = 4, AdaptiveBanner = 5 };

}  // namespace VazeDuzOzadiv::Scripts
