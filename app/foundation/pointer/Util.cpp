// app/foundation/pointer/Util.cpp
#include "app/foundation/pointer/Util.h"
#include <chrono>
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"

namespace DecorationGames {

namespace {
constexpr const char* ColorNotFound = "Requested Color Not Found Please Check Hex Value";
constexpr engine::Vector3 Forward{0, 0, 1};

// The casts below all start here: a null camera throws instead of giving a ray, so they need no
// check of their own.
engine::Ray PointerRay(const engine::Camera* cam) {
    if (!cam) throw engine::NullReferenceError("Util: no camera to cast from");
    return cam->ScreenPointToRay(engine::Input::mousePosition());
}
}  // namespace

std::mt19937& Util::rng() {
    // Built on the first call only; later calls get the same generator, so its sequence goes on
    // instead of starting again.
    static std::mt19937 generator(
        static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}

engine::Color Util::GetColorFormHex(const std::string& hex) {
    engine::Color color = engine::Color::black();
    if (engine::Color::TryParseHtmlString(hex.c_str(), color)) return color;
    engine::Log::Error(engine::Str(ColorNotFound, hex));
    // A fresh black, so whatever a failed parse may have left in color does not reach the caller.
    return engine::Color::black();
}

bool Util::IsPointerOverObject() {
    // The count is tested first because GetTouch(0) needs a touch to read.
    if (engine::Input::touchCount() <= 0) return false;
    const engine::Touch touch = engine::Input::GetTouch(0);
    // A finger held or dragged on from an earlier frame stops here, even when it is over the UI.
    if (touch.phase != engine::TouchPhase::Began) return false;
    engine::EventSystem* events = engine::EventSystem::current();
    return events && events->IsPointerOverGameObject(touch.fingerId);
}

engine::RaycastHit2D Util::Raycast(int32_t layerMask, const engine::Camera* cam) {
    const engine::Ray ray = PointerRay(cam);
    // The z parts are dropped: origin (2, 3, -10) with direction (0, 0, 1) becomes a cast from (2,
    // 3) with direction (0, 0).
    return engine::Physics2D::Raycast({ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y},
                                      engine::Physics2D::Infinity, layerMask);
}

engine::RaycastHit2D Util::Raycast(const engine::Camera* cam) {
    return Raycast(engine::Physics2D::DefaultRaycastLayers, cam);
}

std::vector<engine::RaycastHit2D> Util::RaycastAll(int32_t layerMask, const engine::Camera* cam) {
    const engine::Ray ray = PointerRay(cam);
    return engine::Physics2D::RaycastAll({ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y},
                                         engine::Physics2D::Infinity, layerMask);
}

std::vector<engine::RaycastHit2D> Util::RaycastAll(const engine::Camera* cam) {
    return RaycastAll(engine::Physics2D::DefaultRaycastLayers, cam);
}

engine::RaycastHit Util::Raycast3D(const engine::Camera* cam) {
    const engine::Ray ray = PointerRay(cam);
    engine::RaycastHit hit;
    // Only the ray's origin is used, so a tilted camera still casts along world z. The call's own
    // result is not kept; a caller learns of a miss from the hit.
    engine::Physics::Raycast(ray.origin, Forward, hit);
    return hit;
}

}  // namespace DecorationGames
