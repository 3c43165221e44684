// An on/off widget. A click flips it (when interactable).
//
// - onValueChanged(isOn) fires only when the value really changes, whether by a click or from
//   code with SetIsOn; SetIsOnWithoutNotify changes it silently.
// - graphic (the check mark) fades in when on and out when off (at once with transition None).
// - In a ToggleGroup, see its rules; the group is joined while the toggle is enabled.
#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/WidgetEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    enum class ToggleTransition { None, Fade };

    Toggle() = default;

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    Ref<Graphic> graphic;
    WidgetEvent<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return _group.get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Set(bool on, bool notify);
    void PlayEffect(bool instant);

    bool _isOn = true;
    Ref<ToggleGroup> _group;
};

}  // namespace engine
