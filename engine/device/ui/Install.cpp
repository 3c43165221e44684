/*
 * Installs the engine UI first, then hands this folder's Show and Present functions to Consent and
 * Ads, which keep them as the presenters for forms, banners, full-screen ads and native views.
 */
#include "engine/device/ui/Install.h"
#include "engine/device/Ads.h"
#include "engine/device/Consent.h"
#include "engine/device/ui/BannerPanel.h"
#include "engine/device/ui/ConsentForm.h"
#include "engine/device/ui/FullscreenAdPanel.h"
#include "engine/device/ui/NativeAdView.h"
#include "engine/ui/Ui.h"

namespace engine::device::ui {

void Install() {
    engine::Ui::Install();
    Consent::SetFormPresenter(&ConsentForm::Show);
    Ads::SetBannerPresenter(&BannerPanel::Present);
    Ads::SetFullscreenPresenter(&FullscreenAdPanel::Present);
    Ads::SetNativeViewPresenter(&NativeAdView::Present);
}

}  // namespace engine::device::ui
