// services/ads/AdsPreferencesAsset.h
#pragma once

/// A settings asset kind kept for the ads preferences; it carries nothing yet and nothing reads it.
struct AdsPreferencesAsset {};
