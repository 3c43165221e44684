// coloring/watercolor/PaintableManager.h
// The registry of watercolor pictures: initialises a picture when it is registered and makes one
// picture the active one, the one the brush paints on.
//
// - Ids are unique: registering a picture whose id another registered picture has is refused
//   with a log line (it is neither added nor initialised), so two pictures are never active
//   together. Registering a picture again keeps its one entry and initialises it again, which
//   keeps its layers and paint (Paintable::Init).
// - Activation deactivates every registered picture first; the picture need not be registered.
#pragma once
#include <vector>
#include "coloring/watercolor/Paintable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Watercoloring {

class PaintableManager : public engine::Behaviour {
public:
    static inline engine::Event<Paintable*> OnPaintableActivate;

    Paintable* ActivePaintable() const { return _active.value().get(); }
    const std::vector<engine::Ref<Paintable>>& Paintables() const { return _paintables; }

    /// Whether the picture is registered (now or already).
    bool RegisterPaintable(Paintable* paintable);
    void UnRegisterPaintable(Paintable* paintable);
    void ActivatePaintable(Paintable* paintable);
    void FixWetLayer();

protected:
    void OnCreated() override;

private:
    engine::Fresh<engine::Ref<Paintable>> _active;
    engine::Fresh<std::vector<engine::Ref<Paintable>>> _paintables;
};

}  // namespace Watercoloring
