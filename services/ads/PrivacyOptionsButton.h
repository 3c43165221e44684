// services/ads/PrivacyOptionsButton.h
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace AppServices {

/// Reopens the consent service's privacy options form. The button is pressable only while the
/// service says privacy options must be offered, and is checked again each time the form closes.
class PrivacyOptionsButton : public engine::Behaviour {
public:
    /// The button on the same entity, taken when the component is created.
    engine::Fresh<engine::Ref<engine::Button>> privacyButton;

    PrivacyOptionsButton() = default;

    void ShowPrivacyOptionsForm();
    /// Interactable exactly when the privacy options requirement is Required.
    void RefreshInteractable();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
};

}  // namespace AppServices
