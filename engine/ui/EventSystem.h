// Turns touches into pointer events on UI (and world) entities, and keeps the selected entity.
//
// Rules:
// - One per app. current() is the first one created that is still alive; it keeps being
//   current while disabled, and then it sends nothing and reports no pointer over anything;
//   disabling it ends every pointer as a cancelled one (pointer-up and exit, no click).
// - Each frame (Phase::UIEvents) every finger is a pointer; the mouse joins in as finger 0
//   (the input module makes it one), so there is one path and never a double event. A finger
//   that went down while the system was disabled is ignored until it lifts.
// - A pointer's target is the topmost raycast result under it (see RaycastResult): UI graphics
//   of canvases with a CanvasRaycaster, merged with the hits of registered world raycasters.
// - Press: enter (to each entity from the hit up to what it already was over); the selection is
//   cleared unless it is the select handler above the hit; pointer-down to the first handler up
//   from the hit (a widget selects itself there, so the selection is in place before any
//   click); potential-drag to the first drag handler up.
// - Move: enter/exit as the target changes. Past the drag threshold (pixelDragThreshold pixels
//   at ReferenceDpi, scaled by the screen's dpi) begin-drag and then drag go to the drag
//   handler; when that is not the pressed entity, the press is given up (pointer-up, no click).
// - Release: pointer-up to the pressed entity; a click to it only if the click handler above
//   the pointer's target now is that same entity; else, after a drag, a drop to the first drop
//   handler up from the target; then end-drag and exit. A cancelled finger gets no click and
//   no drop.
// - The wheel sends scroll to the first scroll handler up from the entity under the mouse.
// - A full-screen raycast-target graphic on the top canvas takes every event (none reaches what
//   is under it) and makes IsPointerOverGameObject true, while polled input reads on.
#pragma once
#include <map>
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/ui/IWorldRaycaster.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem : public Behaviour {
public:
    static constexpr float ClickSeconds = 0.3f;
    static constexpr float ReferenceDpi = 96;

    EventSystem() = default;

    int pixelDragThreshold = 10;

    static EventSystem* current();
    /// The threshold in screen pixels at the screen's dpi.
    float dragThresholdPixels() const;

    Entity* currentSelectedGameObject() const { return _selected.get(); }
    /// Deselect handlers of the old selection run, then select handlers of the new one. Selecting
    /// from inside one of those handlers is refused with an error.
    void SetSelectedGameObject(Entity* entity);

    /// Whether the pointer (a finger id; -1 is the mouse, finger 0) is over an entity the event
    /// system can hit: while it is down and through the frame it lifts.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    /// Everything under the point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    /// The topmost result, or an invalid one.
    RaycastResult RaycastFirst(Vector2 screenPoint) const;
    /// A pointer's data while its finger is down (and through the frame it lifts); null otherwise.
    const PointerEventData* GetPointerData(int pointerId) const;

    /// The raycaster is a component (kept by handle, so one destroyed with the world is gone);
    /// anything else is refused with an error.
    static void AddWorldRaycaster(IWorldRaycaster* raycaster);
    static void RemoveWorldRaycaster(IWorldRaycaster* raycaster);

    /// One frame of pointer processing.
    void Process();
    /// Process on the current system when it is active and enabled.
    static void ProcessCurrent();

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void Release(PointerEventData& data, bool canceled);

    Fresh<std::map<int, PointerEventData>> _pointers;
    Fresh<std::map<int, PointerEventData>> _lifted;  // released this frame
    struct ClickMemory {
        Ref<Entity> lastPress;
        float clickTime = -1e9f;
        int clickCount = 0;
    };
    Fresh<std::map<int, ClickMemory>> _clicks;  // per finger, across presses, for double taps
    Fresh<Ref<Entity>> _selected;
    Fresh<bool> _selecting{false};
};

}  // namespace engine
