// toolkit/controllers/pointclick/PointClickInput.cpp
#include "toolkit/controllers/pointclick/PointClickInput.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/physics/Physics.h"

namespace Tervane::Controllers::PointClick {
namespace {
constexpr const char* NoManager = "Can't find Point Click Manager! Make sure it is attached to a gameobject in scene.";
}

void PointClickInput::OnFirstFrame() {
    // The base class gets its own first-frame step before the manager is looked up.
    MobileInputs::OnFirstFrame();
    // The lookup replaces whatever the scene put in pointClickManager, and it is made once: a
    // manager that appears later has to be assigned from outside.
    pointClickManager = engine::FindFirst<PointClickManager>();
}

void PointClickInput::OnTapped(Inputs::Mobile::TouchData touch) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::RaycastHit hit;
    // A tap that hits nothing leaves the manager's current target alone, and a missing manager is
    // logged only for taps that did hit something.
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(touch.TouchPosition), hit)) return;
    PointClickManager* m = pointClickManager.get();
    if (!m) {
        engine::Log::Error(NoManager);
        return;
    }
    m->SetTarget(hit.point);
}

void PointClickInput::OnPinchMove(Inputs::Mobile::PinchData pinch) {
    engine::Log::Info(engine::Str("Pinching: ", pinch.PinchDistance));
}

}  // namespace Tervane::Controllers::PointClick
