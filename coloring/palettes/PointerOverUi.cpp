/*
 * Walks the event system's hits at the pointer and stops at the first on the UI layer; no event
 * system means false.
 */
#include "coloring/palettes/PointerOverUi.h"
#include "engine/core/Layers.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace ColoringGames {

bool PointerOverUi() {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    // Looked up once, then kept for later calls.
    static const int uiLayer = engine::Layers::NameToLayer("UI");
    const engine::Vector3 p = engine::Input::mousePosition();
    for (const engine::RaycastResult& r : events->RaycastAll({p.x, p.y}))
        if (r.entity && r.entity->layer == uiLayer) return true;
    return false;
}

}  // namespace ColoringGames
