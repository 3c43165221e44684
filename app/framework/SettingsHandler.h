// app/framework/SettingsHandler.h
#pragma once
#include <functional>
#include <string_view>
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Entity;
class Toggle;
}  // namespace engine

namespace VazeDuzOzadiv {

/// The grown-ups' settings: music and sound switches kept in the preferences, support mail, the
/// store page and the policy pages.
class SettingsHandler : public engine::Behaviour {
public:
    // from the scene content
    engine::Ref<engine::Entity> settings;
    engine::Ref<engine::Toggle> musicToggleBtn;
    engine::Ref<engine::Toggle> soundsToggleBtn;

    /// Opens the support mail with a message. The feedback module builds on the framework, so the
    /// scene content points this at its sender; unset, the support button only logs.
    static inline std::function<void(std::string_view)> SendEmail;

    SettingsHandler() = default;

    void ShowSettings();
    /// Toggles from the stored switches; a toggle that differs flips and runs its handler once.
    void RefreshSettings();
    void HideSettings();
    void OnMusicToggled(bool isOn);
    void OnSoundsToggled(bool isOn);
    /// The scene content binds these to the panel's buttons.
    void OnSupportClicked();
    void OnRateUsClicked();

protected:
    void OnFirstFrame() override;
};

}  // namespace VazeDuzOzadiv
