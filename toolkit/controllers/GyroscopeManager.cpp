// toolkit/controllers/GyroscopeManager.cpp
#include "toolkit/controllers/GyroscopeManager.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Reset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace Tervane {
namespace {
// Share of the remaining way covered per second; a frame of 0.02 s covers 4 percent of it.
constexpr float EaseRate = 2;
constexpr float RadiansToDegrees = -57.29578f;   // the device turns the other way from the yaw
constexpr const char* NoGyroscope = "Gyroscope not supported on this device.";
const engine::Color32 OffTint(122, 122, 122, 255);
const engine::Color32 OnTint(255, 255, 255, 255);

GyroscopeManager::Device PlatformDevice() {
    // The platform reports a gyroscope that cannot be switched on when there is none.
    return {[] { return false; }, [] { return engine::Input::gyro().rotationRate; }};
}

GyroscopeManager::Device g_device = PlatformDevice();
engine::ResetEntry g_reset("Tervane.GyroscopeManager.device", engine::ResetPhase::Services,
                           [] { g_device = PlatformDevice(); });

void Tint(engine::Entity* button, engine::Color32 c) {
    if (!button) return;
    if (auto* image = button->GetComponent<engine::Image>()) image->color = c;
}
}  // namespace

GyroscopeManager::Device& GyroscopeManager::device() { return g_device; }

// Home is wherever the camera stands at this moment, and Gyro() returns it there. The wanted
// position starts out equal to it, so the easing in OnFrame has nothing to do at first.
void GyroscopeManager::OnFirstFrame() {
    initialCameraPosition = transform()->position();
    CameraPosition = initialCameraPosition;
    anim = entity()->GetComponent<engine::Animator>();
    MoveCamera = true;
    // Either function of the device may be empty, and calling an empty std::function throws, so it
    // is tested before the call. An empty supported counts as no gyroscope.
    gyroEnabled = g_device.supported && g_device.supported();
    if (gyroEnabled) {
        gyroscope.enabled = true;
    } else {
        if (auto* button = gyroButton.get()) button->SetActive(false);
        engine::Log::Error(NoGyroscope);
    }
}

void GyroscopeManager::OnFrame() {
    engine::Transform* t = transform();
    // The easing comes before the gyroscope check, so the camera still travels to CameraPosition
    // when panning is off.
    if (CameraPosition != t->position()) {
        // The cap matters on long frames: from 0.5 s upward the share is 1 and the camera lands on
        // the wanted position instead of passing it.
        const float share = engine::Mathf::Clamp(EaseRate * engine::Time::deltaTime, 0.0f, 1.0f);
        t->SetPosition(t->position() + (CameraPosition - t->position()) * share);
    }
    if (!gyroEnabled || !MoveCamera) return;
    // Without a rate function the last stored rotationRate stays in use.
    if (g_device.rotationRateUnbiased) gyroscope.rotationRate = g_device.rotationRateUnbiased();
    // The yaw as the signed angle in (-180, 180], so a camera facing forward reads 0.
    float yaw = t->eulerAngles().y;
    if (yaw > 180) yaw -= 360;
    // The camera's own yaw is added to the angle the device turned this frame. With sensitivity 2,
    // yaw 0, a rate of 0.5 rad/s and a frame of 0.02 s, the step is 2 * (0.5 * 0.02 * -57.3),
    // about -1.15 units.
    const float step = sensitivity * (yaw + gyroscope.rotationRate.y * engine::Time::deltaTime * RadiansToDegrees);
    const engine::Vector3 at = t->position();
    // Beyond the limit only steps leading further out are dropped. With a limit of 3 and the
    // camera at 3.5, a step of +1 is ignored while -1 is taken.
    if ((step > 0 && at.x > _moveLimit.x) || (step < 0 && at.x < -_moveLimit.x)) return;
    CameraPosition = at + engine::Vector3(step, 0, 0);
}

// MoveCamera still holds the state before the press until the last line flips it, so the true
// branch is the one that switches panning off.
void GyroscopeManager::Gyro() {
    engine::Log::Info(engine::Str("MoveCamera", MoveCamera ? "True" : "False"));
    if (MoveCamera) {
        Tint(gyroButton.get(), OffTint);
        transform()->SetPosition(initialCameraPosition);
        // The wanted position has to go home too, or OnFrame would ease the camera back to where
        // it was heading.
        CameraPosition = initialCameraPosition;
    } else {
        Tint(gyroButton.get(), OnTint);
    }
    MoveCamera = !MoveCamera;
}

void GyroscopeManager::StopAnim() {
    engine::Log::Info("StopAnim");
    if (auto* a = anim.get()) a->SetEnabled(false);
}

}  // namespace Tervane
