// app/foundation/safearea/RefreshingSafeArea.cpp
#include "app/foundation/safearea/RefreshingSafeArea.h"
#include "engine/device/DeviceInfo.h"

namespace AppShell {

engine::Rect RefreshingSafeArea::GetSafeArea() { return engine::device::DeviceInfo::SafeArea(); }

void RefreshingSafeArea::OnCreated() {
    _panel = GetComponent<engine::RectTransform>();
    // Comes before Refresh, because the first ApplySafeArea may already use what Prepare records.
    Prepare();
    Refresh();
}

void RefreshingSafeArea::OnFrame() { Refresh(); }

void RefreshingSafeArea::Refresh() {
    // This guard lets the ApplySafeArea overrides use _panel without a test; one that calls them
    // another way must check it first.
    if (!_panel) return;
    const engine::Rect safeArea = GetSafeArea();
    if (safeArea == _lastSafeArea) return;
    _lastSafeArea = safeArea;
    ApplySafeArea(safeArea);
}

}  // namespace AppShell
