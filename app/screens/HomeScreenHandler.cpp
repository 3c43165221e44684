// app/screens/HomeScreenHandler.cpp
#include "app/screens/HomeScreenHandler.h"
#include "app/framework/PluginManager.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Consent.h"
#include "services/ads/AdsHandler.h"

namespace AppShell {

using VazeDuzOzadiv::CommonSound;
using VazeDuzOzadiv::PluginManager;
using engine::device::Consent;

namespace {
// Serves the log line in OnCreated only; a status other than the two named ones prints as
// "Unknown".
const char* StatusName(Consent::PrivacyOptionsRequirementStatus s) {
    switch (s) {
        case Consent::PrivacyOptionsRequirementStatus::NotRequired: return "NotRequired";
        case Consent::PrivacyOptionsRequirementStatus::Required: return "Required";
        default: return "Unknown";
    }
}
}  // namespace

// Settles the consent button first and reveals the scene last, so the button is already gone when
// the reveal starts.
void HomeScreenHandler::OnCreated() {
    const auto status = Consent::PrivacyOptionsStatus();
    // Either reason alone removes the button: no network, or a status of NotRequired. An unknown
    // status while online leaves it in place.
    if (!VazeDuzOzadiv::Scripts::AdsHandler::IsNetworkReachable() ||
        status == Consent::PrivacyOptionsRequirementStatus::NotRequired) {
        if (consentButton) {
            engine::Destroy(consentButton->entity());
            consentButton = nullptr;  // gone for this visit, whatever asks later in the frame
            engine::Log::Info("Consent button destroyed: privacy options not offered");
        }
    }
    engine::Log::Info(engine::Str("TESTING :: CONSENT :: ", StatusName(status)));
    // The reveal is skipped when no PluginManager exists; the button handling above does not
    // depend on it.
    if (PluginManager* pm = PluginManager::Instance.get()) pm->RevealScene();
}

// Without a PluginManager the tap does nothing at all, neither sound nor scene change.
void HomeScreenHandler::OnPlayButtonClicked() {
    PluginManager* pm = PluginManager::Instance.get();
    if (!pm) return;
    pm->PlaySound(CommonSound::PlayButtonClick);
    pm->SwitchScene(PlayScene, true, 0.5f);
}

void HomeScreenHandler::OpenSettings() {
    PluginManager* pm = PluginManager::Instance.get();
    if (!pm) return;
    pm->PlaySound(CommonSound::ButtonClick);
    pm->ShowSettings();
}

// Once OnCreated has destroyed the button and cleared the reference, a call with true has no
// effect, so a late caller cannot bring it back.
void HomeScreenHandler::ToggleConsentButton(bool value) {
    if (consentButton) consentButton->entity()->SetActive(value);
}

}  // namespace AppShell
