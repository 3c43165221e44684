// tests/app/screens/flow/ToolPanelFixture.h
// The shipped app driven through the coloring screen's tool panel, as a finger would: a tool's
// selection holds touch for its animation, and a tapped swatch scrolls under the ring, which
// paints with the plate it rests on.
#pragma once
#include <string>
#include "engine/core/World.h"
#include "tests/app/screens/flow/ShippedAppFixture.h"

class ToolPanelFixture : public ShippedAppFixture {
protected:
    void TapTool(const std::string& name) {
        Tap(name);
        host.RunSeconds(0.3f);
    }
    void TapSwatch(engine::Button* swatch) {
        Tap(swatch);
        host.RunSeconds(0.6f);
    }
    /// Swatch i of a palette of the panel ("Colors", "Patterns", "Glitters", "Realistic").
    static engine::Button* Swatch(const char* palette, int i) {
        engine::Entity* p = engine::FindEntity(palette);
        return p && i < p->transform()->childCount() ? p->transform()->GetChild(i)->entity()->GetComponent<engine::Button>()
                                                     : nullptr;
    }
};
