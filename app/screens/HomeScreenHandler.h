// app/screens/HomeScreenHandler.h
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace AppShell {

/// The home screen: play, settings and the consent button, which is only offered when the device
/// is online and the privacy options are required. Reveals its scene when created, so the scene
/// builder sets the fields before the entity is activated.
class HomeScreenHandler : public engine::Behaviour {
public:
    static constexpr const char* PlayScene = "Scene11_SelectionScene";

    // from the scene content
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::Button> consentButton;

    HomeScreenHandler() = default;

    void OnPlayButtonClicked();
    void OpenSettings();
    /// Shows or hides the consent button while it still exists.
    void ToggleConsentButton(bool value);

protected:
    void OnCreated() override;
};

}  // namespace AppShell
