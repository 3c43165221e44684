// content/templates/NativeAdPanel.h
// The native ad panel of the coloring screens: a small cream card in the top bar, beside the
// shared back button, with the ad's icon, headline, body and price, an "Ad" tag and the
// ad-choices mark. Built hidden, with the loader that fills it; native ads stay off until the
// hosting screen's content sets enableNativeAd.
#pragma once

namespace engine {
class RectTransform;
}
namespace AppServices {
class NativeAdLoader;
}

namespace content::templates {

/// Adds the panel and its loader under the screen's canvas; the loader talks to the shared back
/// button when the framework has one.
AppServices::NativeAdLoader* BuildNativeAdPanel(engine::RectTransform* canvas);

}  // namespace content::templates
