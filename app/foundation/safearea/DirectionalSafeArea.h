// app/foundation/safearea/DirectionalSafeArea.h
#pragma once
#include "app/foundation/safearea/RefreshingSafeArea.h"
#include "engine/core/Vector.h"

namespace AppShell {

/// Grows its own rectangle, from the size it had when created, by the unsafe margin on one side
/// of the screen (Top by the top inset, Bottom by the bottom one, Left and Right likewise),
/// turned into canvas units by the canvas scale.
class DirectionalSafeArea : public RefreshingSafeArea {
public:
    enum class Type { Top = 0, Bottom = 1, Left = 2, Right = 3 };

    // from the scene content
    Type type = Type::Top;

protected:
    void Prepare() override;
    void ApplySafeArea(const engine::Rect& safeArea) override;

private:
    /// Screen pixels per canvas unit, blended from the canvas scaler above as its match says.
    engine::Fresh<float> _offset{1.0f};
    engine::Fresh<engine::Vector2> _orginalPanelSize;
};

}  // namespace AppShell
