// A stand-in screen that reveals itself at one of the moments the real screens do: while it is
// being created (the main and lab screens), on its first frame (home, the selection screens) or
// some seconds later (a screen that waits for its content). For the app's tests only.
#pragma once
#include "app/framework/PluginManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace apptest {

enum class RevealAt { Never, Created, FirstFrame, Later };

class RevealScreen : public engine::Behaviour {
public:
    RevealAt at = RevealAt::FirstFrame;
    float seconds = 0.5f;  // for Later, from the first frame

protected:
    void OnCreated() override {
        if (at == RevealAt::Created) Reveal();
    }
    void OnFirstFrame() override {
        if (at == RevealAt::FirstFrame) Reveal();
        if (at == RevealAt::Later) StartRoutine(RevealLater());
    }

private:
    engine::Routine RevealLater() {
        co_await engine::Wait(seconds);
        Reveal();
    }
    static void Reveal() {
        if (VazeDuzOzadiv::PluginManager::Instance) VazeDuzOzadiv::PluginManager::Instance->RevealScene();
    }
};

/// Adds the reveal to a root the scene builder made; Never adds nothing.
inline void RevealOn(engine::Entity* root, RevealAt at, float seconds = 0.5f) {
    if (at == RevealAt::Never) return;
    auto* r = root->AddComponent<RevealScreen>();
    r->at = at;
    r->seconds = seconds;
}

}  // namespace apptest
