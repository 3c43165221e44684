// app/foundation/safearea/FlexibleSafeArea.cpp
#include "app/foundation/safearea/FlexibleSafeArea.h"
#include "app/foundation/safearea/SafeAreaFit.h"

namespace AppShell {

void FlexibleSafeArea::ApplySafeArea(const engine::Rect& safeArea) {
    // One flag at most is true, so a single axis is fitted. The base Refresh has already ruled out
    // a null _panel.
    SafeAreaFit::FitAnchors(*_panel, safeArea, SafeAreaFit::ScreenSize(), _type == Type::Width, _type == Type::Height);
    SafeAreaFit::LogApplied(name(), safeArea);
}

}  // namespace AppShell
