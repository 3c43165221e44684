// app/foundation/safearea/ScreenSafeArea.cpp
#include "app/foundation/safearea/ScreenSafeArea.h"
#include "app/foundation/safearea/SafeAreaFit.h"
#include "engine/device/DeviceInfo.h"
#include "engine/ui/RectTransform.h"

namespace AppShell {

void ScreenSafeArea::OnCreated() {
    // With no rectangle on the object nothing happens. No safe area is recorded, so later changes
    // leave these anchors alone.
    if (auto* panel = GetComponent<engine::RectTransform>())
        SafeAreaFit::FitAnchors(*panel, engine::device::DeviceInfo::SafeArea(), SafeAreaFit::ScreenSize(), true, true);
}

}  // namespace AppShell
