// app/foundation/safearea/SafeAxisArea.h
#pragma once
#include <functional>
#include "app/foundation/safearea/RefreshingSafeArea.h"

namespace AppShell {

/// What SafeHeightArea and SafeWidthArea share: the anchors of one axis of its own rectangle
/// follow the safe area (as fractions of the screen), the other axis stays; the bottom inset is
/// kept as the bottom margin, and OnBottomMarginChanged hears it every frame, changed or not.
class SafeAxisArea : public RefreshingSafeArea {
public:
    std::function<void(float)> OnBottomMarginChanged;

    float bottomMargin() const { return _bottomMargin; }

protected:
    SafeAxisArea() = default;
    SafeAxisArea& operator=(const SafeAxisArea&) = default;

    /// The axis this member fits.
    virtual bool horizontal() const = 0;

    void Refresh() override;
    void ApplySafeArea(const engine::Rect& safeArea) override;

private:
    engine::Fresh<float> _bottomMargin{0.0f};
};

}  // namespace AppShell
