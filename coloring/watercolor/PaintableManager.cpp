/*
 * Keeps references to pictures that may vanish on their own, so dead entries are dropped or
 * skipped before use. Registering adds or refuses a picture and then has it build its layers;
 * activating one switches the listed ones off, records it and tells the listeners. FixWetLayer
 * goes to the recorded picture and does nothing while there is none.
 */
#include "coloring/watercolor/PaintableManager.h"

#include <algorithm>
#include "engine/core/Log.h"

namespace Watercoloring {

void PaintableManager::OnCreated() { _paintables.value().clear(); }

bool PaintableManager::RegisterPaintable(Paintable* paintable) {
    if (!paintable) return false;
    std::vector<engine::Ref<Paintable>>& list = _paintables;
    // Dead references go first, because the id search below dereferences every entry without a
    // test.
    std::erase_if(list, [](const engine::Ref<Paintable>& p) { return !p; });
    auto same = std::find_if(list.begin(), list.end(), [&](const engine::Ref<Paintable>& p) { return p->Id() == paintable->Id(); });
    if (same == list.end()) {
        list.emplace_back(paintable);
        engine::Log::Info(engine::Str("Paintable Registered - ", paintable->Id()));
    } else if (same->get() != paintable) {
        engine::Log::Warning(engine::Str("Paintable Refused - ", paintable->Id(), ": another picture has this id"));
        return false;
    }
    paintable->Init();
    return true;
}

void PaintableManager::UnRegisterPaintable(Paintable* paintable) {
    if (!paintable) return;
    std::vector<engine::Ref<Paintable>>& list = _paintables;
    const bool known = std::any_of(list.begin(), list.end(), [&](const engine::Ref<Paintable>& p) { return p && p->Id() == paintable->Id(); });
    if (!known) return;
    std::erase_if(list, [&](const engine::Ref<Paintable>& p) { return p.get() == paintable; });
    engine::Log::Info(engine::Str("Paintable UnRegistered - ", paintable->Id()));
}

void PaintableManager::ActivatePaintable(Paintable* paintable) {
    if (!paintable) return;
    for (const engine::Ref<Paintable>& p : _paintables.value())
        if (p) p->Deactivate();
    // The list may hold this same picture, so activating it has to follow the loop or it would end
    // up switched off.
    paintable->Activate();
    _active = engine::Ref<Paintable>(paintable);
    OnPaintableActivate.Raise(paintable);
    engine::Log::Info(engine::Str("Paintable Activated - ", paintable->Id()));
}

void PaintableManager::FixWetLayer() {
    if (Paintable* p = ActivePaintable()) p->FixWetLayer();
}

}  // namespace Watercoloring
