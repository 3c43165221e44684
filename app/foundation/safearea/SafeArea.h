// app/foundation/safearea/SafeArea.h
#pragma once
#include <functional>
#include "app/foundation/safearea/RefreshingSafeArea.h"

namespace AppShell {

/// Fits both anchor axes of its own rectangle to the safe area, as fractions of the screen;
/// tells OnSafeAreaChanged first.
class SafeArea : public RefreshingSafeArea {
public:
    /// Given the new safe area, before the panel is fitted to it.
    std::function<void(const engine::Rect&)> OnSafeAreaChanged;

protected:
    void Prepare() override;
    void Refresh() override;
    void ApplySafeArea(const engine::Rect& safeArea) override;

private:
    engine::Fresh<bool> _panelExists{false};
};

}  // namespace AppShell
