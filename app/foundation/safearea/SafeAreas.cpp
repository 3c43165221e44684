// app/foundation/safearea/SafeAreas.cpp
#include "app/foundation/safearea/SafeAreas.h"
#include "app/foundation/safearea/SafeAreaFit.h"
#include "engine/device/DeviceInfo.h"

namespace AppShell {
namespace {

void Shift(const engine::Ref<engine::RectTransform>& rect, engine::Vector2 by) {
    if (!rect) return;
    // Both corners move by the same amount: the rectangle keeps its size.
    engine::Vector2 min = rect->offsetMin() + by, max = rect->offsetMax() + by;
    // Both corners were worked out before either is written, so the second does not depend on what
    // the first call changes.
    rect->SetOffsetMin(min);
    rect->SetOffsetMax(max);
}

}  // namespace

void SafeAreas::OnCreated() {
    const SafeAreaFit::Insets inset =
        SafeAreaFit::InsetsOf(engine::device::DeviceInfo::SafeArea(), SafeAreaFit::ScreenSize());
    // Up is positive, so the top inset is negated: an inset of 100 turns offsets of -200 and 0
    // into -300 and -100. The shifts add to the present offsets, so running this twice would move
    // the rectangles twice.
    Shift(topSafeArea, {0, -inset.top});
    Shift(bottomSafeArea, {0, inset.bottom});
    Shift(leftSafeArea, {inset.left, 0});
    Shift(rightSafeArea, {-inset.right, 0});
}

}  // namespace AppShell
