/*
 * Works out which look a pressable widget should have and tints its target graphic to match.
 * Pointer and selection events record flags, then call Refresh, which derives one state from those
 * flags and hands it to DoStateTransition. Interactability can also change in a canvas group
 * above, so OnFrame polls for it. Subclasses that override the lifecycle or pointer methods need
 * to call these versions to keep the flags right.
 */
#include "engine/ui/Selectable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
    if (_interactable == on) return;
    _interactable = on;
    if (!on) {
        // The flag is already off here, so a Refresh run while the selection is being cleared
        // reads Disabled.
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == entity())
            es->SetSelectedGameObject(nullptr);
    }
    Refresh(false);
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::InteractableAt(transform()); }

// The order of the tests is the priority: a selected widget that is held down shows Pressed, and
// hovering it once released still shows Selected.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    if (es) es->SetSelectedGameObject(entity());
}

void Selectable::OnCreated() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnabled() {
    EventSystem* es = EventSystem::current();
    // Read afresh, because the selection may have moved while the widget was disabled.
    _hasSelection = es && es->currentSelectedGameObject() == entity();
    Refresh(true);
}

void Selectable::OnDisabled() {
    _pointerDown = _pointerInside = false;
    // Goes straight to the transition: Refresh does nothing visible on an inactive widget and
    // would derive its state from the remaining flags.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::OnFrame() {
    // A canvas group above may have changed without telling anyone.
    if (IsInteractable() != _shownInteractable) Refresh(false);
}

// Records the interactable value even when inactive, so OnFrame compares with the latest one and
// does not restart the fade each frame.
void Selectable::Refresh(bool instant) {
    _shownInteractable = IsInteractable();
    if (isActiveAndEnabled()) DoStateTransition(currentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition != Transition::ColorTint || !targetGraphic) return;
    Color c = colors.normalColor;
    switch (state) {
        case SelectionState::Normal: c = colors.normalColor; break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    targetGraphic->CrossFadeColor(c * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) Select();
    // Set even when not interactable, so a widget enabled under a held button shows Pressed.
    _pointerDown = true;
    Refresh(false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    _pointerDown = false;
    Refresh(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    Refresh(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    Refresh(false);
}

void Selectable::OnSelect(EventData&) {
    _hasSelection = true;
    Refresh(false);
}

void Selectable::OnDeselect(EventData&) {
    _hasSelection = false;
    Refresh(false);
}

}  // namespace engine
