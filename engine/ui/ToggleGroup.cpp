/*
 * Holds the toggles that registered and, when one comes on, switches the others off through their
 * own setters. Those setters call back into AnyTogglesOn and read allowSwitchOff, so the order in
 * which values change decides the outcome.
 */
#include "engine/ui/ToggleGroup.h"
#include <algorithm>
#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : _toggles)
        if (t) out.push_back(t.get());
    return out;
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (!t) return;
    for (const Ref<Toggle>& x : _toggles)
        if (x.get() == t) return;
    _toggles.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Empty references are dropped on the same pass.
    std::erase_if(_toggles, [t](const Ref<Toggle>& x) { return !x || x.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
    // toggles() returns a new vector, so a callback that registers or unregisters a toggle does
    // not disturb this loop.
    for (Toggle* t : toggles()) {
        if (t == on) continue;
        if (sendCallback) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool was = allowSwitchOff;
    // Toggle::Set would turn the last one straight back on while this is false.
    allowSwitchOff = true;
    for (Toggle* t : toggles()) {
        if (sendCallback) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = was;
}

void ToggleGroup::EnsureValidState() {
    auto all = toggles();
    if (!allowSwitchOff && !AnyTogglesOn() && !all.empty()) {
        all.front()->SetIsOn(true);
        NotifyToggleOn(all.front());
    }
    // Read again, since the callbacks above may have changed which toggles are on.
    auto on = ActiveToggles();
    if (on.size() > 1) {
        Toggle* first = on.front();
        for (Toggle* t : on)
            if (t != first) t->SetIsOn(false);
    }
}

}  // namespace engine
