// app/screens/SelectionAnimationManager.cpp
#include "app/screens/SelectionAnimationManager.h"
#include "engine/core/Random.h"

namespace AppShell {

void SelectionAnimationManager::OnFirstFrame() {
    // With nothing to pick from there is nothing to animate.
    if (!availableAnims.empty()) StartRoutine(PlayAnimations());
}

// The animator and the particles switch together; an entry may lack either, and empty references
// are skipped.
void SelectionAnimationManager::SetPlaying(AnimationDataHolder& entry, bool on) {
    if (entry.anim) entry.anim->SetEnabled(on);
    for (auto& p : entry.particles)
        if (p) p->SetActive(on);
}

// Runs until the list is found empty, which is checked anew each round because the list is public
// and can change during the wait.
engine::Routine SelectionAnimationManager::PlayAnimations() {
    while (true) {
        if (availableAnims.empty()) co_return;
        // Everything stops first, so the last round's picks do not play on beside the new ones.
        for (auto& entry : availableAnims) SetPlaying(entry, false);
        const int count = static_cast<int>(availableAnims.size());
        // The two draws are independent: from three entries, 0 and 2 play two animations, while 1
        // and 1 play just one.
        SetPlaying(availableAnims[engine::Random::Range(0, count)], true);
        SetPlaying(availableAnims[engine::Random::Range(0, count)], true);
        co_await engine::Wait(animationSwitchDelay);
    }
}

}  // namespace AppShell
