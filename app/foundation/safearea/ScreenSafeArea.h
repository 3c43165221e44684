// app/foundation/safearea/ScreenSafeArea.h
#pragma once
#include "engine/core/Behaviour.h"

namespace AppShell {

/// Fits its own rectangle's anchors to the device safe area once, when created.
class ScreenSafeArea : public engine::Behaviour {
protected:
    void OnCreated() override;
};

}  // namespace AppShell
