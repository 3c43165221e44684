/*
 * Answers native ad requests with a test ad painted in memory. LoadAd schedules a task that either
 * reports the error from LoadOutcome or builds a NativeAd with the test texts and textures and
 * hands it to the loader's handler. Registering a view stores it and passes it to the presenter
 * through Ads, and the first registration also schedules the impression and paid events. Clicks
 * come back through ReportClick, to the ad's handler first and the loader's second. The painting
 * helpers turn signed distances into coverage for each pixel and blend the layers from back to
 * front.
 */
#include "engine/device/NativeAd.h"
#include <algorithm>
#include <cmath>
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/device/Ads.h"

namespace engine::device {
namespace {

// What the test ad says: plainly a test, so nobody takes it for a real offer.
constexpr const char* TestHeadline = "Test ad: Rainbow Puzzles";
constexpr const char* TestBody = "A sample ad from the local ad service. Nothing to buy here.";
constexpr const char* TestPrice = "Free";
constexpr int IconSize = 128;
constexpr int AdChoicesSize = 48;

const char* ViewName(NativeAd::View v) {
    switch (v) {
        case NativeAd::View::Icon: return "icon";
        case NativeAd::View::Headline: return "headline";
        case NativeAd::View::Body: return "body";
        case NativeAd::View::Price: return "price";
        case NativeAd::View::AdChoicesLogo: return "ad choices";
    }
    return "?";
}

// Turns a distance in pixels into opacity with an edge one pixel wide: -0.5 or less gives 1, 0
// gives 0.5, and 0.5 or more gives 0.
float Coverage(float signedDistance) { return std::clamp(0.5f - signedDistance, 0.0f, 1.0f); }

// Source-over blending on colours that are not premultiplied, which is why the mix is divided by
// the resulting alpha. White at alpha 0.5 over opaque black gives outA 1 and 0.5 in each channel.
// Two clear inputs return early, before a division by zero.
Color Over(Color under, Color over, float alpha) {
    const float a = over.a * alpha;
    const float outA = a + under.a * (1 - a);
    if (outA <= 0) return Color::clear();
    auto mix = [&](float o, float u) { return (o * a + u * under.a * (1 - a)) / outA; };
    return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), outA};
}

// Signed distance to a rounded square of half side h and corner radius r, centred on 0.
float RoundedSquare(float x, float y, float h, float r) {
    // Measured from the inner square of half side h - r, whose corners are the centres of the
    // rounding circles. With h 10 and r 3, the point (12, 0) gives qx 5 and qy 0, so the result is
    // 5 - 3 = 2 outside. The min term makes the distance negative inside.
    const float qx = std::max(std::abs(x) - h + r, 0.0f), qy = std::max(std::abs(y) - h + r, 0.0f);
    return std::sqrt(qx * qx + qy * qy) + std::min(std::max(std::abs(x) - h + r, std::abs(y) - h + r), 0.0f) - r;
}

// Approximate signed distance to a five-pointed star (point up) of outer radius R.
float Star(float x, float y, float R) {
    constexpr float Pi = 3.14159265f;
    const float inner = 0.45f;
    float a = std::atan2(x, y);  // 0 points up
    const float sector = 2 * Pi / 5;
    // Folds the angle into one sector around the nearest point, so one formula serves all five. 72
    // degrees becomes 0, a point; 36 degrees becomes -36, whose absolute value gives t = 1, the
    // notch between two points.
    a = std::fmod(std::abs(a) + sector / 2, sector) - sector / 2;
    const float t = std::abs(a) / (sector / 2);  // 0 at a point, 1 between points
    // The edge radius falls evenly from R at a point to 0.45 R at a notch: 42 to 18.9 for the
    // icon's star.
    const float edge = R * (1 - t * (1 - inner));
    return (std::sqrt(x * x + y * y) - edge) * 0.8f;
}

// Splits 0xRRGGBB into opaque channels: 0xFFD23F gives red 255, green 210 and blue 63, each
// divided by 255.
Color Hex(uint32_t rgb) { return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, 1}; }

// A grape tile with a sunny star and an ink outline, in the app's palette.
TexturePtr MakeIcon() {
    auto tex = Texture2D::Create(IconSize, IconSize);
    tex->name = "NativeAdTestIcon";
    // The middle falls between two pixels, at 63.5, so the first and last columns lie equally far
    // from it.
    const float c = (IconSize - 1) / 2.0f;
    const Color top = Hex(0xB8A4FF), base = Hex(0x8C6CFF), ink = Hex(0x2E2457), star = Hex(0xFFD23F);
    for (int y = 0; y < IconSize; ++y)
        for (int x = 0; x < IconSize; ++x) {
            const float px = x - c, py = y - c;
            const float box = RoundedSquare(px, py, c - 1, 28);
            const float up = float(y) / IconSize;  // rows are bottom-up
            Color fill{base.r + (top.r - base.r) * up, base.g + (top.g - base.g) * up, base.b + (top.b - base.b) * up, 1};
            Color px32 = Over(Color::clear(), ink, Coverage(box));
            // Adding 6 to the distance pulls the fill 6 pixels inwards, and the ink beneath stays
            // visible as the outline.
            px32 = Over(px32, fill, Coverage(box + 6));
            // Rows run bottom-up, so py + 4 centres the star 4 pixels below the middle.
            const float s = Star(px, py + 4, 42);
            // Subtracting 3 grows the ink star and adding 2 below shrinks the yellow one, which
            // leaves a rim between them. The second factor keeps that rim within the fill.
            px32 = Over(px32, ink, Coverage(s - 3) * Coverage(box + 6));
            px32 = Over(px32, star, Coverage(s + 2));
            tex->SetPixel(x, y, px32);
        }
    tex->Apply();
    return tex;
}

// A small sky-blue disc with a white "i", as ad-choices marks go.
TexturePtr MakeAdChoices() {
    auto tex = Texture2D::Create(AdChoicesSize, AdChoicesSize);
    tex->name = "NativeAdChoices";
    const float c = (AdChoicesSize - 1) / 2.0f;
    const Color disc = Hex(0x4FC3F7), ink = Hex(0x2E2457);
    for (int y = 0; y < AdChoicesSize; ++y)
        for (int x = 0; x < AdChoicesSize; ++x) {
            const float px = x - c, py = y - c;
            const float d = std::sqrt(px * px + py * py) - (c - 1);
            Color out = Over(Color::clear(), ink, Coverage(d));
            out = Over(out, disc, Coverage(d + 3));
            const float dot = std::sqrt(px * px + (py - 10) * (py - 10)) - 4;
            // The bar is 7 wide and 20 tall and spans py -15 to 5; the dot, radius 4 around py 10,
            // spans 6 to 14, leaving a gap of one pixel.
            const float barX = std::abs(px) - 3.5f, barY = std::abs(py + 5) - 10;
            const float bar = std::max(barX, barY);
            out = Over(out, Color::white(), std::max(Coverage(dot), Coverage(bar)));
            tex->SetPixel(x, y, out);
        }
    tex->Apply();
    return tex;
}

const TexturePtr& TestIcon() {
    static const TexturePtr icon = MakeIcon();
    return icon;
}
const TexturePtr& TestAdChoices() {
    static const TexturePtr logo = MakeAdChoices();
    return logo;
}

}  // namespace

NativeAd::NativeAd(std::string adUnitId)
    : _adUnitId(std::move(adUnitId)),
      _icon(TestIcon()),
      _adChoices(TestAdChoices()),
      _headline(TestHeadline),
      _body(TestBody),
      _price(TestPrice) {}

bool NativeAd::Register(View view, Entity* entity) {
    if (_destroyed || !entity) {
        Log::Warning(Str("ads: native ", _adUnitId, ": no ", ViewName(view), " view registered (",
                         _destroyed ? "the ad was destroyed" : "no object", ")"));
        return false;
    }
    // Registering the same piece again replaces its earlier view. The view is stored first, so the
    // presenter can already find it through RegisteredView.
    _views[static_cast<size_t>(view)] = entity;
    Ads::PresentNativeView(*this, *entity, view);
    if (!_impressionRecorded) {
        // Set when the events are scheduled, not when they run, so five views registered in one
        // frame still give one impression.
        _impressionRecorded = true;
        std::weak_ptr<NativeAd> weak = weak_from_this();
        Ads::Schedule(0, [weak] {
            auto self = weak.lock();
            // The ad may have been released or destroyed between the registration and this task.
            if (!self || self->_destroyed) return;
            if (self->onImpression) self->onImpression();
            if (self->onPaid) self->onPaid(AdValue{});
        });
    }
    return true;
}

Entity* NativeAd::RegisteredView(View view) const { return _views[static_cast<size_t>(view)].get(); }

void NativeAd::ReportClick() {
    if (_destroyed) return;
    if (onClicked) onClicked();
    if (_loaderClicked) _loaderClicked();
}

// The constructor is private, so every loader starts out owned by a shared_ptr, which
// shared_from_this in LoadAd depends on. make_shared could not reach that constructor.
std::shared_ptr<AdLoader> AdLoader::ForNativeAd(std::string adUnitId) {
    return std::shared_ptr<AdLoader>(new AdLoader(std::move(adUnitId)));
}

void AdLoader::LoadAd() {
    Ads::Schedule(Ads::LoadDelay(), [self = shared_from_this()] {
        // The outcome is asked for once the delay is over, not when the request is made.
        if (std::optional<AdError> error = Ads::LoadOutcome(self->_adUnitId)) {
            Log::Info(Str("ads: native ", self->_adUnitId, " failed to load: ", error->message));
            if (self->onAdFailedToLoad) self->onAdFailedToLoad(*error);
            return;
        }
        std::shared_ptr<NativeAd> ad(new NativeAd(self->_adUnitId));
        // The ad keeps its loader, so its clicks are heard even after the app asked for another.
        ad->_loaderClicked = [loader = self] {
            // Looked up at the time of the click, so a handler set after loading still counts.
            if (loader->onNativeAdClicked) loader->onNativeAdClicked();
        };
        // With no handler set, the local pointer is the ad's sole owner and the ad goes when this
        // task returns.
        if (self->onNativeAdLoaded) self->onNativeAdLoaded(std::move(ad));
    });
}

}  // namespace engine::device
