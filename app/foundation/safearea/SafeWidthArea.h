// app/foundation/safearea/SafeWidthArea.h
#pragma once
#include "app/foundation/safearea/SafeAxisArea.h"

namespace AppShell {

/// Its own rectangle's horizontal anchors follow the safe area; the vertical ones stay.
class SafeWidthArea final : public SafeAxisArea {
protected:
    bool horizontal() const override { return true; }
};

}  // namespace AppShell
