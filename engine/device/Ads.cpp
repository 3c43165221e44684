/*
 * Runs the ad service on a clock of its own that moves only in Ads::Update. Schedule puts
 * callbacks on a timer list, and Update takes out those that are due and runs them in order. The
 * ad classes time their loads this way and ask LoadOutcome for the result once the delay has
 * passed. Showing goes through replaceable presenters, with log-only or do-nothing fallbacks when
 * none is set. All of it shares the one State behind S().
 */
#include "engine/device/Ads.h"
#include <algorithm>
#include <iterator>
#include <cstdint>
#include <vector>
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/device/BannerAd.h"
#include "engine/device/FullscreenAd.h"
#include "engine/net/Http.h"
#include "engine/storage/Settings.h"

namespace engine::device {
namespace {

constexpr const char* AdapterName = "zorbel.local";
constexpr double DefaultLoadDelay = 1.0;
// Sums of frame times drift; a timer due within this is due.
constexpr double TimeSlack = 1e-9;

// due is a time on State::now, not a duration. order grows with each Schedule call and settles
// ties between equal due times.
struct Timer {
    double due;
    uint64_t order;
    std::function<void()> fn;
};

struct State {
    double now = 0;
    uint64_t nextOrder = 0;
    std::vector<Timer> timers;
    bool initialized = false;
    ChildDirected childDirected = ChildDirected::Unspecified;
    Ads::BannerPresenter bannerPresenter;
    Ads::FullscreenPresenter fullscreenPresenter;
    Ads::NativeViewPresenter nativeViewPresenter;
    // Banners presented as visible; one freed without Destroy simply expires.
    std::vector<std::weak_ptr<const BannerAd>> shownBanners;
};

State& S() {
    static State state;
    return state;
}

const char* PositionName(AdPosition p) {
    switch (p) {
        case AdPosition::Top: return "top";
        case AdPosition::Bottom: return "bottom";
        case AdPosition::TopLeft: return "top left";
        case AdPosition::TopRight: return "top right";
        case AdPosition::BottomLeft: return "bottom left";
        case AdPosition::BottomRight: return "bottom right";
        case AdPosition::Center: return "center";
    }
    return "?";
}

}  // namespace

void Ads::Initialize(std::function<void(const AdapterStatusMap&)> done) {
    Schedule(0, [done = std::move(done)] {
        // Set before done runs, so IsInitialized() already reads true inside the callback.
        // Reachability is also checked here, when the answer is given, not when Initialize was
        // called.
        S().initialized = true;
        AdapterStatusMap statuses;
        bool online = Http::IsReachable();
        statuses[AdapterName] = {online ? AdapterStatus::State::Ready : AdapterStatus::State::NotReady,
                                 online ? "ready" : "offline", 0};
        if (done) done(statuses);
    });
}

bool Ads::IsInitialized() { return S().initialized; }

bool Ads::IsBannerShowing() {
    auto& shown = S().shownBanners;
    // Prunes while it asks: freed, destroyed and hidden banners leave the list, and whatever
    // remains is on screen.
    std::erase_if(shown, [](const std::weak_ptr<const BannerAd>& b) {
        auto banner = b.lock();
        return !banner || banner->IsDestroyed() || !banner->IsVisible();
    });
    return !shown.empty();
}

void Ads::SetChildDirected(ChildDirected tag) {
    S().childDirected = tag;
    Log::Info(Str("ads: child-directed treatment ",
                  tag == ChildDirected::Yes ? "on" : (tag == ChildDirected::No ? "off" : "unspecified")));
}

ChildDirected Ads::GetChildDirected() { return S().childDirected; }

void Ads::Update(double deltaSeconds) {
    State& s = S();
    // A negative delta counts as 0, so the clock never runs backwards.
    s.now += std::max(0.0, deltaSeconds);
    std::vector<Timer> due;
    // Due timers are moved out of the shared list before any callback runs, because a callback may
    // call Schedule and grow that list. The slack matters for sums: ten steps of 0.1 add up to
    // just under 1.0, yet a timer due at 1.0 still fires on the tenth.
    auto split = std::stable_partition(s.timers.begin(), s.timers.end(),
                                       [&](const Timer& t) { return t.due > s.now + TimeSlack; });
    std::move(split, s.timers.end(), std::back_inserter(due));
    s.timers.erase(split, s.timers.end());
    // One long step can make several timers due at once. With timers due at 1.5 and 1.0, a step to
    // 2.0 runs the 1.0 one first; equal times run in the order they were scheduled.
    std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // Timers scheduled from here wait for a later Update, even with no delay.
    for (Timer& t : due) Guard("ad callback", t.fn);
}

void Ads::SetBannerPresenter(BannerPresenter presenter) { S().bannerPresenter = std::move(presenter); }
void Ads::SetFullscreenPresenter(FullscreenPresenter presenter) { S().fullscreenPresenter = std::move(presenter); }
void Ads::SetNativeViewPresenter(NativeViewPresenter presenter) { S().nativeViewPresenter = std::move(presenter); }
void Ads::Reset() { S() = State{}; }
namespace { const ResetEntry reset{"device.ads", ResetPhase::Services, &Ads::Reset}; }

void Ads::Schedule(double seconds, std::function<void()> fn) {
    State& s = S();
    s.timers.push_back({s.now + std::max(0.0, seconds), s.nextOrder++, std::move(fn)});
}

double Ads::LoadDelay() { return std::max(0.0, static_cast<double>(Settings::GetFloat("ads.loadDelay", DefaultLoadDelay))); }

std::optional<AdError> Ads::LoadOutcome(const std::string& adUnitId) {
    if (adUnitId.empty()) return AdError{AdErrorCode::InvalidRequest, "empty ad unit id"};
    if (!Http::IsReachable()) return AdError{AdErrorCode::NetworkError, "offline"};
    if (!Settings::GetBool("ads.testAds", false) || Settings::GetBool("ads.fail", false))
        return AdError{AdErrorCode::NoFill, "no fill"};
    return std::nullopt;
}

Reward Ads::ConfiguredReward() {
    return {Settings::GetString("ads.rewardType", "reward"), static_cast<int>(Settings::GetInt("ads.rewardAmount", 1))};
}

void Ads::PresentBanner(const BannerAd& banner, bool visible) {
    auto& shown = S().shownBanners;
    // Removing the banner first keeps it in the list at most once, however often it is presented
    // as visible.
    std::erase_if(shown, [&](const std::weak_ptr<const BannerAd>& b) { return b.lock().get() == &banner; });
    if (visible) shown.push_back(banner.weak_from_this());
    if (S().bannerPresenter) return S().bannerPresenter(banner, visible);
    Log::Info(Str("ads: banner ", banner.adUnitId(), " ", banner.size().width, "x", banner.size().height, " at ",
                  PositionName(banner.position()), visible ? " shown" : " hidden"));
}

void Ads::PresentFullscreen(FullscreenAd& ad, std::function<void(bool rewardEarned)> closed) {
    if (S().fullscreenPresenter) return S().fullscreenPresenter(ad, std::move(closed));
    Log::Info(Str("ads: ", ad.kind() == FullscreenAd::Kind::Rewarded ? "rewarded" : "interstitial", " ",
                  ad.adUnitId(), " shown and closed"));
    // Without a presenter, closed runs before this function returns, so the caller must have its
    // own state ready before calling. It is called without a test and must hold a function.
    closed(true);
}

void Ads::PresentNativeView(NativeAd& ad, Entity& view, NativeAd::View piece) {
    if (S().nativeViewPresenter) S().nativeViewPresenter(ad, view, piece);
}

}  // namespace engine::device
