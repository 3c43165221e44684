// Base of the widgets a person presses: an interactable flag and a colour-tint transition of a
// target graphic through the states Normal, Highlighted, Pressed, Selected and Disabled.
//
// - The state is Disabled when not interactable (its own flag, or a CanvasGroup above with
//   interactable off), else Pressed while a pointer that went down on it is held, else Selected
//   while it is the event system's selection, else Highlighted while a pointer is over it, else
//   Normal.
// - ColorTint cross-fades the target graphic's tint to the state's colour * colorMultiplier over
//   fadeDuration (unscaled time); enabling the widget snaps to its state.
// - Pressing it selects it (when interactable).
// - Without a target graphic the first Graphic on the entity is used.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    bool interactable() const { return _interactable; }
    void SetInteractable(bool on);
    /// Its own flag and every CanvasGroup above.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    /// Makes it the event system's selection.
    void Select();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(EventData& e) override;
    void OnDeselect(EventData& e) override;

protected:
    Selectable() = default;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    /// Shows the current state (instant: no fade).
    void Refresh(bool instant);
    virtual void DoStateTransition(SelectionState state, bool instant);

private:
    bool _interactable = true;
    Fresh<bool> _pointerInside{false}, _pointerDown{false}, _hasSelection{false};
    Fresh<bool> _shownInteractable{true};
};

}  // namespace engine
