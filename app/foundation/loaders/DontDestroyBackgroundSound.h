// app/foundation/loaders/DontDestroyBackgroundSound.h
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace AppShell {

/// Keeps the first background-sound object across scene loads; a later copy removes its own
/// object when created.
class DontDestroyBackgroundSound : public engine::Behaviour {
public:
    DontDestroyBackgroundSound() = default;

    static DontDestroyBackgroundSound* Instance() { return instance.get(); }

protected:
    void OnCreated() override;

private:
    static inline engine::Ref<DontDestroyBackgroundSound> instance;
};

}  // namespace AppShell
