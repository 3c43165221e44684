// app/screens/SelectionAnimationManager.h
#pragma once
#include <vector>
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace AppShell {

/// Idle life on a selection screen: every animationSwitchDelay seconds one or two of its
/// animations (picked at random, possibly the same one twice) play with their particles, the
/// rest rest.
class SelectionAnimationManager : public engine::Behaviour {
public:
    struct AnimationDataHolder {
        engine::Ref<engine::Animator> anim;
        std::vector<engine::Ref<engine::Entity>> particles;
    };

    // from the scene content
    std::vector<AnimationDataHolder> availableAnims;
    float animationSwitchDelay = 5;

    SelectionAnimationManager() = default;

protected:
    void OnFirstFrame() override;

private:
    engine::Routine PlayAnimations();
    static void SetPlaying(AnimationDataHolder& entry, bool on);
};

}  // namespace AppShell
