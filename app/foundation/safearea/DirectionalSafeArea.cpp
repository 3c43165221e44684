// app/foundation/safearea/DirectionalSafeArea.cpp
#include "app/foundation/safearea/DirectionalSafeArea.h"
#include "app/foundation/safearea/SafeAreaFit.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasScaler.h"

namespace AppShell {

void DirectionalSafeArea::Prepare() {
    const engine::Vector2 screen = SafeAreaFit::ScreenSize();
    if (auto* scaler = GetComponentInParent<engine::CanvasScaler>();
        scaler && scaler->referenceResolution.x > 0 && scaler->referenceResolution.y > 0) {
        const float m = scaler->matchWidthOrHeight;
        // A straight blend of the two ratios: screen 2160 x 2880 over reference 1080 x 1920 gives
        // 2 and 1.5, so a match of 0.5 makes 1.75.
        _offset = (1 - m) * (screen.x / scaler->referenceResolution.x) + m * (screen.y / scaler->referenceResolution.y);
    } else {
        engine::Log::Warning(engine::Str("DirectionalSafeArea on '", name(), "': no canvas scaler above; insets taken as canvas units"));
    }
    // Must be recorded before the first refresh, because ApplySafeArea overwrites sizeDelta.
    if (_panel) _orginalPanelSize = _panel->sizeDelta();
}

void DirectionalSafeArea::ApplySafeArea(const engine::Rect& safeArea) {
    const SafeAreaFit::Insets inset = SafeAreaFit::InsetsOf(safeArea, SafeAreaFit::ScreenSize());
    const float scale = _offset;
    // Starts from the recorded size and not the current one, so repeated safe area changes do not
    // add up.
    engine::Vector2 size = _orginalPanelSize;
    if (scale > 0) {  // a screen of no size gives no scale: the recorded size stays
        switch (type) {
            // Insets are in pixels and sizes in canvas units: a top inset of 88 at scale 2 adds
            // 44.
            case Type::Top: size.y += inset.top / scale; break;
            case Type::Bottom: size.y += inset.bottom / scale; break;
            case Type::Left: size.x += inset.left / scale; break;
            case Type::Right: size.x += inset.right / scale; break;
        }
    }
    _panel->SetSizeDelta(size);
}

}  // namespace AppShell
