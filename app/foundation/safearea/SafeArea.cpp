// app/foundation/safearea/SafeArea.cpp
#include "app/foundation/safearea/SafeArea.h"
#include "app/foundation/safearea/SafeAreaFit.h"

namespace AppShell {

// Decided once, after the base has looked up _panel: with no rectangle at that moment, later
// refreshes do nothing.
void SafeArea::Prepare() { _panelExists = static_cast<bool>(_panel); }

void SafeArea::Refresh() {
    if (_panelExists) RefreshingSafeArea::Refresh();
}

void SafeArea::ApplySafeArea(const engine::Rect& safeArea) {
    // Calling an empty std::function throws, so a missing listener is skipped.
    if (OnSafeAreaChanged) OnSafeAreaChanged(safeArea);
    SafeAreaFit::FitAnchors(*_panel, safeArea, SafeAreaFit::ScreenSize(), true, true);
    SafeAreaFit::LogApplied(name(), safeArea);
}

}  // namespace AppShell
