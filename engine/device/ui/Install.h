// Puts the device's panels in place of the services' default presenters: the consent form for
// Consent, the banner strips, full-screen panels and native ad views for Ads. Alerts draw with no install.
// Safe to call again (after Ads::Reset or Consent::Reset, which drop the presenters).
#pragma once

namespace engine::device::ui {

void Install();

}  // namespace engine::device::ui
