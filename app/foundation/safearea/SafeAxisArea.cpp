// app/foundation/safearea/SafeAxisArea.cpp
#include "app/foundation/safearea/SafeAxisArea.h"
#include "app/foundation/safearea/SafeAreaFit.h"

namespace AppShell {

void SafeAxisArea::Refresh() {
    // The base goes first, since it may renew _bottomMargin through ApplySafeArea; the listener
    // then hears this frame's value.
    RefreshingSafeArea::Refresh();
    if (OnBottomMarginChanged) OnBottomMarginChanged(_bottomMargin);
}

void SafeAxisArea::ApplySafeArea(const engine::Rect& safeArea) {
    // The safe area is measured from the bottom-left corner, so its y is the bottom inset in
    // pixels.
    _bottomMargin = safeArea.y;
    SafeAreaFit::FitAnchors(*_panel, safeArea, SafeAreaFit::ScreenSize(), horizontal(), !horizontal());
    SafeAreaFit::LogApplied(name(), safeArea);
}

}  // namespace AppShell
