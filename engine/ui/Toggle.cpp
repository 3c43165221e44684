/*
 * Stores an on/off value and keeps it in step with an optional group. Clicks and code both end in
 * Set, which lets the group correct the value before the fade and the event.
 */
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* g) {
    if (_group.get() == g) return;
    if (_group) _group->UnregisterToggle(this);
    _group = g;
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (_isOn) g->NotifyToggleOn(this);
    }
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    if (_group) {
        _group->RegisterToggle(this);
        if (_isOn) _group->NotifyToggleOn(this);
    }
    PlayEffect(true);
}

void Toggle::OnDisabled() {
    if (_group) _group->UnregisterToggle(this);
    Selectable::OnDisabled();
}

void Toggle::Set(bool on, bool notify) {
    if (_isOn == on) return;
    bool before = _isOn;
    // Stored before the group is told: the toggles it switches off call AnyTogglesOn and have to
    // find this one on.
    _isOn = on;
    if (_group && _group->isActiveAndEnabled() && isActiveAndEnabled()) {
        // When switching off would leave a group without allowSwitchOff with none on, the value
        // returns to true here; it then equals before, so no event is raised.
        if (_isOn || (!_group->AnyTogglesOn() && !_group->allowSwitchOff)) {
            _isOn = true;
            _group->NotifyToggleOn(this, notify);
        }
    }
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (notify && _isOn != before) onValueChanged.Raise(_isOn);
}

void Toggle::PlayEffect(bool instant) {
    if (!graphic) return;
    graphic->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

}  // namespace engine
