// app/framework/SettingsHandler.cpp
#include "app/framework/SettingsHandler.h"
#include "app/framework/CommonCanvasHandler.h"
#include "app/framework/PlayerPrefsHandler.h"
#include "app/framework/PluginManager.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace VazeDuzOzadiv {
namespace {
// Set by the scene content of the run.
const engine::ResetEntry reset{"app.settings-handler", engine::ResetPhase::Scene, [] { SettingsHandler::SendEmail = nullptr; }};

// Matched against the names of the panel's direct children when the close button is bound.
constexpr const char* CloseButtonName = "CloseButton";

PluginManager* Facade() { return PluginManager::Instance.get(); }

void PlayClick() {
    if (PluginManager* pm = Facade()) pm->PlaySound(CommonSound::ButtonClick);
}

// The overlay canvas does the moving; without one the panel stays as it is and only a warning is
// logged.
void Slide(PanelVisibility visibility, engine::Entity* panel) {
    if (CommonCanvasHandler* canvas = CommonCanvasHandler::Instance.get()) canvas->SetVisibility(visibility, panel);
    else engine::Log::Warning("SettingsHandler: no overlay canvas to show the settings on");
}

}  // namespace

void SettingsHandler::OnFirstFrame() {
    // The listeners hold a Ref and test it on each call, so a toggle or button that fires after
    // this handler is gone does nothing.
    engine::Ref<SettingsHandler> self = this;
    if (musicToggleBtn)
        musicToggleBtn->onValueChanged.Add([self](bool on) {
            if (self) self->OnMusicToggled(on);
        });
    if (soundsToggleBtn)
        soundsToggleBtn->onValueChanged.Add([self](bool on) {
            if (self) self->OnSoundsToggled(on);
        });
    // Checked after the toggles are bound, so both switches still work when the panel is missing.
    if (!settings) {
        engine::Log::Warning("SettingsHandler: no settings panel");
        return;
    }
    // Only direct children are searched, and the loop ends at the first one with the right name,
    // even if it carries no Button.
    for (engine::Transform* child : settings->transform()->children()) {
        if (child->entity()->name() != CloseButtonName) continue;
        if (auto* button = child->entity()->GetComponent<engine::Button>())
            button->onClick.Add([self] {
                if (self) self->HideSettings();
            });
        break;
    }
    if (CommonCanvasHandler* canvas = CommonCanvasHandler::Instance.get()) canvas->InitPanel(settings.get());
}

void SettingsHandler::ShowSettings() {
    // Refreshed before the slide so the toggles show the stored switches. A toggle that differs
    // runs its handler here, which also plays the click.
    RefreshSettings();
    Slide(PanelVisibility::Show, settings.get());
}

void SettingsHandler::RefreshSettings() {
    if (soundsToggleBtn) soundsToggleBtn->SetIsOn(PlayerPrefsHandler::GetStatus(PrefsAttribute::SoundsStatus));
    if (musicToggleBtn) musicToggleBtn->SetIsOn(PlayerPrefsHandler::GetStatus(PrefsAttribute::MusicStatus));
}

void SettingsHandler::HideSettings() {
    PlayClick();
    Slide(PanelVisibility::Hide, settings.get());
}

void SettingsHandler::OnMusicToggled(bool isOn) {
    // Must be stored before RefreshSettings, which reads the preference back into the toggle.
    // Turning music off stores false, so the refresh finds the toggle already at false and leaves
    // it; with the order reversed it would read the old true and flip the toggle back on.
    PlayerPrefsHandler::SetPrefValue(PrefsAttribute::MusicStatus, isOn);
    if (PluginManager* pm = Facade()) {
        if (isOn) pm->PlayBgSound();
        else pm->PauseBgMusic();
    }
    RefreshSettings();
    PlayClick();
}

void SettingsHandler::OnSoundsToggled(bool isOn) {
    // Stored ahead of the refresh for the same reason as the music switch. Nothing is started or
    // stopped here; only the preference changes.
    PlayerPrefsHandler::SetPrefValue(PrefsAttribute::SoundsStatus, isOn);
    RefreshSettings();
    PlayClick();
}

void SettingsHandler::OnSupportClicked() {
    PlayClick();
    // Tested first because calling an empty std::function throws; the Scene reset clears it, so it
    // can be unset until the scene content assigns it again.
    if (SendEmail) SendEmail("");
    else engine::Log::Warning("SettingsHandler: no mail sender for the support button");
}

void SettingsHandler::OnRateUsClicked() {
    PlayClick();
    if (PluginManager* pm = Facade()) pm->OpenRateUsInStore();
}

}  // namespace VazeDuzOzadiv
