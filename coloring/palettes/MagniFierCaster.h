// The fixed ring over a scrolling palette: whichever plate lies under it is the current one,
// without a tap.
//
// - From 0.1 s after its first frame, and every 0.1 s while it is active, it looks through the UI
//   at the ring's screen position (its world position through `cam` to the viewport, times the
//   screen size) and raises OnColorPlateSelcted once for every hit carrying a ColorPlateScript,
//   topmost first. A resting ring repeats its plate ten times a second; nothing is remembered
//   from one check to the next, so with no plate under it nothing is raised.
// - Only graphics of the canvas under m_Raycaster count when it is set; without it, every canvas.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace ColoringGames {

class ColorPlateScript;

class MagniFierCaster : public engine::Behaviour {
public:
    static constexpr float CheckSeconds = 0.1f;

    /// The plate under the ring (the name is spelled so on purpose: the content binds to it).
    static inline engine::Event<ColorPlateScript*> OnColorPlateSelcted;

    // from the scene content
    engine::Ref<engine::CanvasRaycaster> m_Raycaster;
    engine::PointerEventData m_PointerEventData;
    engine::Ref<engine::EventSystem> m_EventSystem;
    engine::Ref<engine::Camera> cam;

    /// One look under the ring; scheduled by the component itself.
    void Check();

protected:
    void OnFirstFrame() override;
};

}  // namespace ColoringGames
