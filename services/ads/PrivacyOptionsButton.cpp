// services/ads/PrivacyOptionsButton.cpp
#include "services/ads/PrivacyOptionsButton.h"
#include <optional>
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/device/Consent.h"

namespace AppServices {

using engine::device::Consent;

// Ties a settings button to the consent service. The button is looked up at creation, and on the
// first frame it gets its click listener and its first interactable state. A click opens the form,
// and the form's callback reads the requirement again, since the user's choice may have changed
// it.
void PrivacyOptionsButton::OnCreated() { privacyButton = entity()->GetComponent<engine::Button>(); }

void PrivacyOptionsButton::OnFirstFrame() {
    if (!privacyButton) {
        engine::Log::Warning(engine::Str("PrivacyOptionsButton on ", entity()->name(), " has no button"));
        return;
    }
    engine::Ref<PrivacyOptionsButton> self = this;
    // The listener holds a handle, not the bare pointer, so a click after this component is gone
    // does nothing.
    privacyButton->onClick.Add([self] {
        if (self) self->ShowPrivacyOptionsForm();
    });
    RefreshInteractable();
}

void PrivacyOptionsButton::RefreshInteractable() {
    if (privacyButton)
        privacyButton->SetInteractable(Consent::PrivacyOptionsStatus() ==
                                       Consent::PrivacyOptionsRequirementStatus::Required);
}

void PrivacyOptionsButton::ShowPrivacyOptionsForm() {
    engine::Log::Info("Showing privacy options form using button.");
    engine::Ref<PrivacyOptionsButton> self = this;
    Consent::ShowPrivacyOptionsForm([self](std::optional<engine::device::ConsentError> error) {
        // Logged before the handle test, so a failure is reported even when the button no longer
        // exists.
        if (error) engine::Log::Error(engine::Str("Error showing privacy options form with error: ", error->message));
        // The button may have gone with its scene while the form was open.
        if (self) self->RefreshInteractable();
    });
}

}  // namespace AppServices
