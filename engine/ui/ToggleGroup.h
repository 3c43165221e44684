// Keeps at most one of its toggles on.
//
// - Turning a toggle of the group on turns the others off (their onValueChanged fires).
// - Without allowSwitchOff one toggle always stays on: a click on the toggle that is on keeps
//   it on (and fires nothing), and when the group becomes valid with none on the first toggle
//   is turned on; with several on only the first stays on.
#pragma once
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    ToggleGroup() = default;

    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    /// Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    /// Every toggle off, even without allowSwitchOff.
    void SetAllTogglesOff(bool sendCallback = true);
    void EnsureValidState();
    std::vector<Toggle*> toggles() const;

protected:
    void OnEnabled() override { EnsureValidState(); }
    void OnFirstFrame() override { EnsureValidState(); }

private:
    Fresh<std::vector<Ref<Toggle>>> _toggles;  // the copy's toggles join it when enabled
};

}  // namespace engine
