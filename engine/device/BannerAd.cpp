/*
 * Carries a banner from Load through a delayed answer to being shown. Load schedules Finish on the
 * Ads clock, Finish asks Ads for the outcome, and UpdateVisibility tells the presenter and raises
 * the impression events. Show, Hide and Destroy only change flags and then go through
 * UpdateVisibility as well.
 */
#include "engine/device/BannerAd.h"
#include "engine/core/Log.h"
#include "engine/device/Ads.h"

namespace engine::device {
namespace {
template <class F, class... A>
void Raise(const F& handler, const A&... args) {
    if (handler) handler(args...);
}
}  // namespace

std::shared_ptr<BannerAd> BannerAd::Create(std::string adUnitId, AdSize size, AdPosition position) {
    return std::shared_ptr<BannerAd>(new BannerAd(std::move(adUnitId), size, position));
}

BannerAd::BannerAd(std::string adUnitId, AdSize size, AdPosition position)
    : _adUnitId(std::move(adUnitId)), _size(size), _position(position) {}

void BannerAd::Load() {
    if (_destroyed) return Log::Warning(Str("ads: Load on the destroyed banner ", _adUnitId));
    int generation = ++_generation;
    // A weak pointer keeps a pending timer from prolonging the banner's life; if the banner is
    // gone, the answer is dropped.
    std::weak_ptr<BannerAd> weak = weak_from_this();
    Ads::Schedule(Ads::LoadDelay(), [weak, generation] {
        if (auto self = weak.lock()) self->Finish(generation);
    });
}

void BannerAd::Finish(int generation) {
    // Two quick Loads give generations 1 and 2; the answer carrying 1 is ignored and only 2
    // counts. A failed refresh leaves _loaded as it was, so a banner already on screen stays
    // there.
    if (_destroyed || generation != _generation) return;
    if (std::optional<AdError> error = Ads::LoadOutcome(_adUnitId)) {
        Log::Info(Str("ads: banner ", _adUnitId, " failed to load: ", error->message));
        return Raise(onLoadFailed, *error);
    }
    _loaded = true;
    _impressionRecorded = false;
    // Raised before the banner is presented, so a handler that calls Hide keeps it from ever
    // appearing.
    Raise(onLoaded);
    UpdateVisibility();
}

void BannerAd::Show() {
    if (_destroyed) return;
    _hidden = false;
    UpdateVisibility();
}

void BannerAd::Hide() {
    if (_destroyed) return;
    _hidden = true;
    UpdateVisibility();
}

void BannerAd::Destroy() {
    if (_destroyed) return;
    _hidden = true;
    UpdateVisibility();
    _destroyed = true;
    _loaded = false;
    ++_generation;
}

void BannerAd::ReportClick() {
    if (_destroyed || !_visible) return;
    Raise(onClicked);
    Raise(onOpened);
    std::weak_ptr<BannerAd> weak = weak_from_this();
    Ads::Schedule(0, [weak] {
        if (auto self = weak.lock(); self && !self->_destroyed) Raise(self->onClosed);
    });
}

void BannerAd::UpdateVisibility() {
    bool visible = _loaded && !_hidden;
    if (visible == _visible) {
        if (!visible || _impressionRecorded) return;  // a refreshed banner still needs its impression
    } else {
        _visible = visible;
        Ads::PresentBanner(*this, visible);
    }
    if (_visible && !_impressionRecorded) {
        // Set before the handlers run, so a Show called from one of them does not record a second
        // impression.
        _impressionRecorded = true;
        Raise(onImpression);
        Raise(onPaid, AdValue{});
    }
}

}  // namespace engine::device
