// app/foundation/safearea/SafeHeightArea.h
#pragma once
#include "app/foundation/safearea/SafeAxisArea.h"

namespace AppShell {

/// Its own rectangle's vertical anchors follow the safe area; the horizontal ones stay.
class SafeHeightArea final : public SafeAxisArea {
protected:
    bool horizontal() const override { return false; }
};

}  // namespace AppShell
