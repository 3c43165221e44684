// What handlers are told about a pointer (a finger; the mouse plays finger 0).
#pragma once
#include <vector>
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

/// Base of every event's data.
struct EventData {
    /// Set by a handler that consumed the event; the event system reads it nowhere else.
    bool used = false;
    void Use() { used = true; }
};

struct PointerEventData : EventData {
    enum class InputButton { Left, Right, Middle };

    int pointerId = 0;
    InputButton button = InputButton::Left;
    /// Screen pixels, origin bottom left.
    Vector2 position;
    /// Movement since the last frame.
    Vector2 delta;
    Vector2 pressPosition;
    /// Wheel notches this frame (scroll events).
    Vector2 scrollDelta;

    /// The entity the pointer is over, as last told to the enter handlers.
    Ref<Entity> pointerEnter;
    /// The entity that took the press (the pointer-down handler, else the click handler above
    /// the hit), until release.
    Ref<Entity> pointerPress;
    /// The entity hit at the press, whether it handles anything or not.
    Ref<Entity> rawPointerPress;
    /// The last pointerPress, for counting clicks.
    Ref<Entity> lastPress;
    /// The drag handler above the press.
    Ref<Entity> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// Every entity the enter handlers were told about, from the hit up.
    std::vector<Ref<Entity>> hovered;

    /// Clicks in a row on the same entity (each within ClickSeconds of the last press).
    int clickCount = 0;
    float clickTime = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    /// A potential-drag handler may clear it to start dragging at the first movement.
    bool useDragThreshold = true;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
};

}  // namespace engine
