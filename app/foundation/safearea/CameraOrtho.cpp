// app/foundation/safearea/CameraOrtho.cpp
#include "app/foundation/safearea/CameraOrtho.h"
#include "app/foundation/safearea/SafeAreaFit.h"
#include "engine/core/Log.h"

namespace AppShell {
namespace {
constexpr float PixelsPerUnit = 100;
}  // namespace

void CameraOrtho::OnCreated() { _cam = GetComponent<engine::Camera>(); }

void CameraOrtho::OnFirstFrame() { MatchHeight(); }

void CameraOrtho::MatchHeight() {
    if (!_cam) {
        engine::Log::Error(engine::Str("CameraOrtho on '", name(), "': no camera on its object"));
        return;
    }
    const engine::Vector2 screen = SafeAreaFit::ScreenSize();
    if (screen.x <= 0 || screen.y <= 0) return;  // a window of no size has no shape to fit
    // The default 2048 x 1536 gives w = 20.48 and h = 15.36 world units.
    const float w = refResolution.x / PixelsPerUnit, h = refResolution.y / PixelsPerUnit;
    const float aspect = screen.x / screen.y;
    // orthographicSize is half the visible height, hence the halves. OnlyWidth on a 1080 x 1920
    // screen gives 20.48 * 1.778 / 2, about 18.2.
    switch (_screenMatchType) {
        case ScreenMatchType::OnlyHeight: _cam->orthographicSize = h / 2; break;
        case ScreenMatchType::OnlyWidth: _cam->orthographicSize = w * (screen.y / screen.x) / 2; break;
        case ScreenMatchType::Both:
            // A screen at least as wide in shape as the reference keeps its height: 7.68. A
            // narrower one needs more height to show the full width: at aspect 1, 7.68 * 1.333 / 1
            // = 10.24, which is 20.48 units across.
            _cam->orthographicSize = aspect >= w / h ? h / 2 : h / 2 * (w / h) / aspect;
            break;
    }
}

}  // namespace AppShell
