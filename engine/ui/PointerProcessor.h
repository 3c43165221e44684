// The steps the event system takes for one pointer in one frame (see EventSystem for the rules).
#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem;

struct PointerProcessor {
    static void Press(EventSystem& system, PointerEventData& data);
    static void Release(PointerEventData& data, bool canceled);
    static void Drag(PointerEventData& data, float threshold);
    /// Exit to what the pointer leaves and enter to what it reaches, up to the common parent.
    static void EnterExit(PointerEventData& data, Entity* newEnter);
};

}  // namespace engine
