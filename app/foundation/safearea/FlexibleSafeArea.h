// app/foundation/safearea/FlexibleSafeArea.h
#pragma once
#include "app/foundation/safearea/RefreshingSafeArea.h"

namespace AppShell {

/// The anchors of the chosen axis of its own rectangle follow the safe area (as fractions of
/// the screen); the other axis stays.
class FlexibleSafeArea : public RefreshingSafeArea {
public:
    enum class Type { Width = 0, Height = 1 };

    // from the scene content
    Type _type = Type::Width;

protected:
    void ApplySafeArea(const engine::Rect& safeArea) override;
};

}  // namespace AppShell
