// app/foundation/loaders/LoadMainScne.h
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace AppShell {

/// A marker scenes may carry; it does nothing, and nothing uses its button.
class LoadMainScne : public engine::Behaviour {
public:
    engine::Ref<engine::Button> playButton;

    LoadMainScne() = default;
};

}  // namespace AppShell
