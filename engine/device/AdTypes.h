// Plain values the local ad service hands out.
#pragma once
#include <cstdint>
#include <string>

namespace engine::device {

// These numbers are fixed by hand, so a new code should take an unused number and leave the
// existing ones alone.
enum class AdErrorCode { InternalError = 0, InvalidRequest = 1, NetworkError = 2, NoFill = 3, NotReady = 4 };

struct AdError {
    AdErrorCode code = AdErrorCode::InternalError;
    std::string message;
};

// An amount in millionths of a unit of currencyCode: 1500000 with USD is 1.50 dollars. BannerAd
// raises onPaid with a default AdValue, so its handlers get 0 USD, marked Estimated.
struct AdValue {
    enum class Precision { Unknown, Estimated, PublisherProvided, Precise };
    int64_t valueMicros = 0;  // local ads earn nothing
    std::string currencyCode = "USD";
    Precision precision = Precision::Estimated;
};

struct Reward {
    std::string type;
    int amount = 0;
};

struct AdSize {
    int width = 320;
    int height = 50;
    static constexpr AdSize Banner() { return {320, 50}; }
    static constexpr AdSize LargeBanner() { return {320, 100}; }
    static constexpr AdSize MediumRectangle() { return {300, 250}; }
    static constexpr AdSize Leaderboard() { return {728, 90}; }
    // Compares both width and height, so 320x50 and 320x100 differ although their widths match. A
    // default-constructed AdSize equals Banner().
    friend constexpr bool operator==(const AdSize&, const AdSize&) = default;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct AdapterStatus {
    enum class State { NotReady, Ready };
    State state = State::NotReady;
    std::string description;
    int latencyMillis = 0;
};

/// The ad request's tag for child-directed treatment.
enum class ChildDirected { Unspecified, Yes, No };

}  // namespace engine::device
