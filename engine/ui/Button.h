// A pressable widget: onClick runs when a pointer is released over the button that took the
// press, while the button is active and interactable.
//
// - The scene content binds its listener with onClick.AddBound: it runs before listeners added
//   with Add and survives onClick.RemoveAll().
// - onClick.Raise() runs the listeners from code whatever interactable says; Press() does what a
//   click does (nothing when not interactable).
// - By the time the listeners run the button is the event system's selected object.
#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/WidgetEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;

    WidgetEvent<> onClick;

    void Press();
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
