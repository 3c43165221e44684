// app/foundation/safearea/RefreshingSafeArea.h
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace AppShell {

/// What the refreshing safe-area members share: each works on its own rectangle and applies the
/// device safe area when created and in every frame the safe area differs from the one it last
/// applied. The last one starts empty, so an empty safe area is never applied. Per frame the
/// work is one safe-area query and one comparison.
class RefreshingSafeArea : public engine::Behaviour {
public:
    static engine::Rect GetSafeArea();

protected:
    RefreshingSafeArea() = default;
    RefreshingSafeArea& operator=(const RefreshingSafeArea&) = default;

    void OnCreated() override;
    void OnFrame() override;

    /// When created, after the rectangle was taken and before the first refresh.
    virtual void Prepare() {}
    /// Once when created and then every frame.
    virtual void Refresh();
    /// Fits the rectangle to a safe area that differs from the last one applied.
    virtual void ApplySafeArea(const engine::Rect& safeArea) = 0;

    engine::Ref<engine::RectTransform> _panel;
    engine::Fresh<engine::Rect> _lastSafeArea;
};

}  // namespace AppShell
