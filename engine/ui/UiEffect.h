// A component beside a graphic that adds draws under it (a soft shadow). The canvas renderer asks
// every enabled effect on the graphic's entity, in component order, before drawing the graphic.
#pragma once
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/ui/UiDraw.h"

namespace engine {

class Graphic;

class UiEffect : public Behaviour {
public:
    /// Appends draws that go before (under) the graphic, in its local space.
    virtual void AddDrawsBefore(const Graphic& graphic, std::vector<UiDraw>& out) const = 0;

protected:
    UiEffect() = default;
};

}  // namespace engine
