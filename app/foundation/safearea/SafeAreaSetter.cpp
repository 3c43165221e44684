// app/foundation/safearea/SafeAreaSetter.cpp
#include "app/foundation/safearea/SafeAreaSetter.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceInfo.h"
#include "engine/ui/Image.h"

namespace AppShell {

engine::Rect SafeAreaSetter::GetSafeArea() { return engine::device::DeviceInfo::SafeArea(); }

void SafeAreaSetter::OnFirstFrame() {
    panleSafeAre = GetComponent<engine::RectTransform>();
    if (auto* image = GetComponent<engine::Image>()) image->raycastTarget = false;
    currentOrientation = SafeAreaFit::CurrentOrientation();
    _currentSafeArea = GetSafeArea();
    // Called directly, because the record just taken matches the present state and the comparison
    // in OnFrame would not start a first fit.
    ApplySafeArea();
}

void SafeAreaSetter::OnFrame() {
    if (SafeAreaFit::CurrentOrientation() != currentOrientation || GetSafeArea() != _currentSafeArea) ApplySafeArea();
}

void SafeAreaSetter::ApplySafeArea() {
    if (!panleSafeAre) return;
    // A missing canvas and a missing root both end as a null rect, so one error covers them and
    // the anchors stay as they were.
    engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    engine::RectTransform* rect = root ? root->rectTransform() : nullptr;
    if (!rect) {
        engine::Log::Error(engine::Str("SafeAreaSetter on '", name(), "': no canvas to fit against"));
        return;
    }
    // The canvas's size in screen pixels: its units times the pixels each unit covers.
    engine::Vector2 pixels = rect->rect().size() * root->effectiveScaleFactor();
    // The fractions are of the canvas, not the screen: 1080 x 1920 units at scale 2 are 2160 x
    // 3840 pixels, so a safe area with y = 192 puts the lower anchor at 0.05.
    SafeAreaFit::FitAnchors(*panleSafeAre, GetSafeArea(), pixels, true, true);
}

}  // namespace AppShell
