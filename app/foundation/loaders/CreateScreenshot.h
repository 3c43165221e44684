// app/foundation/loaders/CreateScreenshot.h
#pragma once
#include "engine/core/Behaviour.h"

namespace AppShell {

/// A marker scenes may carry; it does nothing.
class CreateScreenshot : public engine::Behaviour {
public:
    CreateScreenshot() = default;
};

}  // namespace AppShell
